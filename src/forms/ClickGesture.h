#pragma once

class QMouseEvent;
class QRect;

namespace quorbel {

// A click as buttons know it: the left mouse button pressed on a control and released over it.
// For controls that are not buttons but still raise clicks (panels, picture boxes). A double-click on such a
// control is one click: the second press of the pair and its release are taken and do nothing.
class ClickGesture {
public:
    enum class Release { NotOurs, Clicked, Cancelled };

    // Takes a left-button press; false for any other press, which the control handles as usual.
    bool press(QMouseEvent* event);
    // Takes the second left-button press of a double-click, which starts no click; false for any other button.
    bool doubleClick(QMouseEvent* event);
    // Whether the release ends a press taken by press() or doubleClick(): after press(), inside `area`, it is a
    // click.
    Release release(QMouseEvent* event, const QRect& area);

private:
    enum class State { Idle, Pressed, DoubleClicked };

    State state_ = State::Idle;
};

} // namespace quorbel
