/*
 * Turns mouse events into clicked() and reports role, toggle and caption changes to accessibility
 * clients. The three mouse handlers share gesture_: a press or double-click sets it, and the
 * release reads it and returns it to Idle.
 */
#include "forms/controls/ClickableControl.h"

#include "forms/accessibility/AccessibleInterfaces.h"

#include <QMouseEvent>

namespace quorbel {

ClickableControl::ClickableControl(QAccessible::Role ownRole, QWidget* parent) : QWidget(parent), ownRole_(ownRole)
{
    installAccessibleInterfaces();
}

void ClickableControl::setActsAsButton(ButtonRole role)
{
    buttonRole_ = role;
}

void ClickableControl::setToggledOn(bool on)
{
    if (on == toggledOn_) {
        return;
    }
    toggledOn_ = on;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for switching off too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QAccessible::Role ClickableControl::accessibleRole() const
{
    switch (buttonRole_) {
    case ButtonRole::Push:
        return QAccessible::Button;
    case ButtonRole::Toggle:
        return QAccessible::CheckBox;
    case ButtonRole::None:
        break;
    }
    // Reached only for ButtonRole::None: a button role outranks the announcement.
    return announcedWhenShown_ ? QAccessible::Notification : ownRole_;
}

void ClickableControl::captionChanged()
{
    // An explicit accessible name hides the caption, so the name has not changed then.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ClickableControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    gesture_ = Gesture::Pressed;
    event->accept();
}

void ClickableControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    gesture_ = Gesture::DoubleClicked;
    event->accept();
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || gesture_ == Gesture::Idle) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The position is rounded first: at width 40, x = 39.6 becomes 40 and misses.
    const bool click = gesture_ == Gesture::Pressed && rect().contains(event->position().toPoint());
    // Reset before emitting, so a slot that runs its own event loop finds no stale press.
    gesture_ = Gesture::Idle;
    event->accept();
    if (click) {
        Q_EMIT clicked();
    }
}

} // namespace quorbel
