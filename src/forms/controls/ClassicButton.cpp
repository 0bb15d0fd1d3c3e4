/*
 * Draws a push button and lets Return and Enter click it, leaving the mouse and the space bar to
 * QAbstractButton. A paint draws the frame, the face and the bevel for the up or down state, then
 * the caption. The focus marker comes last because it needs the bounds that drawing the caption
 * hands back. The caption is fitted through a cache, to the same area it is drawn in while the
 * button is up.
 */
#include "forms/controls/ClassicButton.h"

#include "design/SystemColours.h"
#include "forms/accessibility/AccessibleInterfaces.h"
#include "forms/drawing/ClassicDrawing.h"
#include "forms/drawing/QtColour.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace quorbel {

ClassicButton::ClassicButton(ButtonBevel bevel, QWidget* parent)
    : QAbstractButton(parent), ControlColours(*this, systemColour::windowText, systemColour::buttonFace), bevel_(bevel)
{
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleInterfaces();
}

void ClassicButton::setDisplayOnly(bool on)
{
    displayOnly_ = on;
}

QRect ClassicButton::raisedCaptionArea() const
{
    const QRect face = rect().adjusted(1, 1, -1, -1);
    // With a highlight of 1 and a shadow of 2, a button of 100 by 30 has a face of 98 by 28 and a
    // caption area of 95 by 25.
    return face.adjusted(bevel_.highlight, bevel_.highlight, -bevel_.shadow, -bevel_.shadow);
}

// The reference is to the cache's own entry, which a later call overwrites once the text, font or
// size has changed.
const FittedCaption& ClassicButton::shownCaption() const
{
    // Fitted to the raised area, the smaller one, so that the caption keeps its size while the button is held down.
    return fit_.fitted(text(), font(), raisedCaptionArea().size());
}

void ClassicButton::paintEvent(QPaintEvent*)
{
    using namespace classicDrawing;
    QPainter painter(this);
    const QColor highlight = toQColor(systemColour::buttonHighlight);
    const QColor shadow = toQColor(systemColour::buttonShadow);
    const bool pressed = isDown();

    drawButtonFrame(painter, rect(), toQColor(systemColour::frame));
    const QRect face = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(face, backgroundColour());
    QRect captionArea;
    if (pressed) {
        drawBevel(painter, face, bevel_.pressedShadow, shadow, backgroundColour());
        captionArea = face.adjusted(bevel_.pressedShadow + 1, bevel_.pressedShadow + 1, 0, 0);
    } else {
        // Edges of unequal width are drawn in two steps: first the width they share, then the rest
        // of the wider one, with the face colour on the opposite side so that nothing shows there.
        // Widths 1 and 2 give one shared pixel and one more of shadow.
        const int common = std::min(bevel_.highlight, bevel_.shadow);
        drawBevel(painter, face, common, highlight, shadow);
        const QRect inner = face.adjusted(common, common, -common, -common);
        if (bevel_.shadow > common) {
            drawBevel(painter, inner, bevel_.shadow - common, backgroundColour(), shadow);
        } else if (bevel_.highlight > common) {
            drawBevel(painter, inner, bevel_.highlight - common, highlight, backgroundColour());
        }
        captionArea = raisedCaptionArea();
    }

    painter.setClipRect(face.adjusted(1, 1, -1, -1));
    const FittedCaption& caption = shownCaption();
    painter.setFont(caption.font);
    painter.setPen(isEnabled() ? textColour() : shadow);
    constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QRect textBounds;
    painter.drawText(captionArea, flags, caption.drawnText(), &textBounds);
    if (hasFocus()) {
        const QRect marker = textBounds.adjusted(-2, 0, 2, 0).intersected(face.adjusted(2, 2, -2, -2));
        drawFocusRect(painter, marker, toQColor(systemColour::windowText));
    }
}

void ClassicButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad arrives with the keypad modifier set; unless that is masked out, it
    // would count as a modified key and not click.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // A key held down clicks once. Its repeats are still accepted, so they do not travel on to
        // the parent.
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace quorbel
