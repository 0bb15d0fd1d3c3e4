/*
 * Turns mouse events into clicked() by remembering the last left-button press until its release,
 * and announces caption changes to accessibility clients.
 */
#include "forms/ClickableControl.h"

#include "forms/AccessibleClickableControl.h"

#include <QMouseEvent>

namespace quorbel {

ClickableControl::ClickableControl(QAccessible::Role role, QWidget* parent) : QWidget(parent), role_(role)
{
    // Done here so that the factory is in place before a screen reader can ask about this control.
    AccessibleClickableControl::installFactory();
}

void ClickableControl::captionChanged()
{
    // With an explicit accessible name the caption is not what gets read, so its change is no
    // news.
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
    const bool click = gesture_ == Gesture::Pressed && rect().contains(event->position().toPoint());
    // Reset before the signal, so a slot that runs its own event loop finds no press pending.
    gesture_ = Gesture::Idle;
    event->accept();
    if (click) {
        Q_EMIT clicked();
    }
}

} // namespace quorbel
