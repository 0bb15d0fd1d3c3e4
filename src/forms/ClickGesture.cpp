/*
 * Follows the left button through three states: a press or double-click sets the state, and the
 * release reads it, reports the outcome and returns to Idle.
 */
#include "forms/ClickGesture.h"

#include <QMouseEvent>
#include <QRect>

namespace quorbel {

bool ClickGesture::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    state_ = State::Pressed;
    event->accept();
    return true;
}

bool ClickGesture::doubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    state_ = State::DoubleClicked;
    event->accept();
    return true;
}

ClickGesture::Release ClickGesture::release(QMouseEvent* event, const QRect& area)
{
    if (event->button() != Qt::LeftButton || state_ == State::Idle) {
        return Release::NotOurs;
    }
    // A double-click therefore reports Clicked for its first release and Cancelled for its second.
    const bool clicked = state_ == State::Pressed && area.contains(event->position().toPoint());
    state_ = State::Idle;
    event->accept();
    return clicked ? Release::Clicked : Release::Cancelled;
}

} // namespace quorbel
