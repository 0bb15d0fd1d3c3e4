/*
 * Draws a raised one-line panel and keeps its caption. A changed caption is stored first, then a
 * repaint is scheduled and the base class is told, so that caption() already gives the new text.
 */
#include "forms/Panel3D.h"

#include "forms/ClassicDrawing.h"
#include "forms/QtColour.h"
#include "forms/SystemColours.h"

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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setText(const QString& text)
{
    // Setting the same text again causes neither a repaint nor a caption notice.
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
    captionChanged();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The widget is marked as painting itself opaquely, so Qt does not clear it first and this
    // fill must cover the whole rectangle.
    painter.fillRect(rect(), backgroundColour());
    classicDrawing::drawBevel(painter, rect(), bevelWidth, toQColor(systemColour::buttonHighlight),
                              toQColor(systemColour::buttonShadow));
    const QRect captionArea = rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    // The clip keeps a long caption off the bevel: a panel of 121 by 57 pixels leaves 117 by 53
    // for text.
    painter.setClipRect(captionArea);
    painter.setFont(font());
    painter.setPen(isEnabled() ? textColour() : toQColor(systemColour::buttonShadow));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace quorbel
