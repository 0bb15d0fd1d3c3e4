/*
 * Draws a raised panel with its caption centred inside the bevel. The caption is fitted, clipped
 * and drawn in one and the same area, and the fit is redone when the text, font or that area's
 * size changes.
 */
#include "forms/controls/Panel3D.h"

#include "design/SystemColours.h"
#include "forms/drawing/ClassicDrawing.h"
#include "forms/drawing/QtColour.h"

#include <QPainter>

namespace quorbel {

namespace {

constexpr int bevelWidth = 2;

} // namespace

Panel3D::Panel3D(QWidget* parent)
    : ClickableControl(QAccessible::StaticText, parent),
      ControlColours(*this, systemColour::windowText, systemColour::buttonFace)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not erase behind the panel, so the paint must cover the whole rectangle, as its
    // first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setText(const QString& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
    // Called after the text is stored, for a listener that reads the caption at once.
    captionChanged();
}

QRect Panel3D::captionArea() const
{
    // A panel of 100 by 30 leaves 96 by 26 for the caption.
    return rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
}

const FittedCaption& Panel3D::shownCaption() const
{
    return fit_.fitted(text_, font(), captionArea().size());
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    classicDrawing::drawBevel(painter, rect(), bevelWidth, toQColor(systemColour::buttonHighlight),
                              toQColor(systemColour::buttonShadow));
    const QRect area = captionArea();
    const FittedCaption& caption = shownCaption();
    painter.setClipRect(area);
    painter.setFont(caption.font);
    painter.setPen(isEnabled() ? textColour() : toQColor(systemColour::buttonShadow));
    painter.drawText(area, Qt::AlignCenter, caption.drawnText());
}

} // namespace quorbel
