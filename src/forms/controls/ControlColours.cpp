/*
 * Keeps a text colour beside the inherited background colour and asks for the owner's repaint when
 * it is set.
 */
#include "forms/controls/ControlColours.h"

#include "forms/drawing/QtColour.h"

namespace quorbel {

ControlColours::ControlColours(QWidget& owner, Rgb text, Rgb background)
    : BackgroundColour(owner, background), text_(toQColor(text))
{
}

void ControlColours::setTextColour(const QColor& colour)
{
    text_ = colour;
    repaintOwner();
}

} // namespace quorbel
