#pragma once

class QMouseEvent;
class QRect;

namespace quorbel {

// A click as buttons know it: the left mouse button pressed on a control and released over it.
// For controls that are not buttons but still raise clicks (panels, picture boxes).
class ClickGesture {
public:
    enum class Release { NotOurs, Clicked, Cancelled };

    // Takes a left-button press; false for any other press, which the control handles as usual.
    bool press(QMouseEvent* event);
    // Whether the release ends a press taken by press(): inside `area` it is a click.
    Release release(QMouseEvent* event, const QRect& area);

private:
    bool pressed_ = false;
};

} // namespace quorbel
