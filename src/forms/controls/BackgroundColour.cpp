/*
 * Keeps a widget's fill colour and schedules a repaint whenever it is set, even to the colour it
 * already has.
 */
#include "forms/controls/BackgroundColour.h"

#include "forms/drawing/QtColour.h"

#include <QWidget>

namespace quorbel {

BackgroundColour::BackgroundColour(QWidget& owner, Rgb initial) : owner_(owner), background_(toQColor(initial))
{
}

void BackgroundColour::setBackgroundColour(const QColor& colour)
{
    background_ = colour;
    repaintOwner();
}

void BackgroundColour::repaintOwner()
{
    owner_.update();
}

} // namespace quorbel
