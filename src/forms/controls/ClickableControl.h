#pragma once

#include <QAccessible>
#include <QWidget>

class QMouseEvent;

namespace quorbel {

// What the controls share that are not buttons but still raise clicks (panels, picture boxes). A click is as
// buttons know it: the left mouse button pressed on the control and released over it. A double-click is one click:
// the second press of the pair and its release are taken and do nothing.
//
// A screen reader sees the control in the role it is made with, named by its accessible name or, when it has none,
// by its caption; or, once it is told so, as a button with a press action that clicks it, or as a notification it
// announces when the control appears.
class ClickableControl : public QWidget {
    Q_OBJECT

public:
    enum class ButtonRole {
        None,
        Push,   // a push button: each press does something
        Toggle, // a check box: each press switches something on or off
    };

    ButtonRole buttonRole() const { return buttonRole_; }
    void setActsAsButton(ButtonRole role);
    // For a toggle: whether what it switches is on, as a screen reader reports it.
    bool isToggledOn() const { return toggledOn_; }
    void setToggledOn(bool on);

    // Whether a screen reader announces the control as it appears, as it does a notification: for a picture that
    // tells the user something by appearing (a pick's verdict). The control is then a notification to it.
    bool isAnnouncedWhenShown() const { return announcedWhenShown_; }
    void setAnnouncedWhenShown(bool on) { announcedWhenShown_ = on; }

    // The role a screen reader sees.
    QAccessible::Role accessibleRole() const;
    // What a screen reader reads for a control without an accessible name; none by default.
    virtual QString caption() const { return {}; }

    // Raises clicked(), as a click with the mouse does.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    ClickableControl(QAccessible::Role ownRole, QWidget* parent);

    // Tells a screen reader that the caption changed, for a control it names by its caption.
    void captionChanged();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Gesture { Idle, Pressed, DoubleClicked };

    QAccessible::Role ownRole_;
    ButtonRole buttonRole_ = ButtonRole::None;
    bool toggledOn_ = false;
    bool announcedWhenShown_ = false;
    Gesture gesture_ = Gesture::Idle;
};

} // namespace quorbel
