/*
 * Presents a clickable control to assistive technology, with role, name and actions read from the
 * control at each query. clickActions() decides what can be done, and both the list of actions and
 * their execution rely on it, so an action that is not offered is not turned into a click.
 */
#include "forms/accessibility/AccessibleClickableControl.h"

#include "forms/controls/ClickableControl.h"

namespace quorbel {

AccessibleClickableControl::AccessibleClickableControl(ClickableControl* control)
    : QAccessibleWidget(control, control->accessibleRole())
{
}

QAccessible::Role AccessibleClickableControl::role() const
{
    return control().accessibleRole();
}

QAccessible::State AccessibleClickableControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Checked state is reported for toggles alone, and stays reported while the toggle is
    // disabled.
    if (control().buttonRole() == ClickableControl::ButtonRole::Toggle) {
        state.checkable = true;
        state.checked = control().isToggledOn();
    }
    return state;
}

QString AccessibleClickableControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && control().accessibleName().isEmpty()) {
        return control().caption();
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleClickableControl::actionNames() const
{
    return clickActions() + QAccessibleWidget::actionNames();
}

void AccessibleClickableControl::doAction(const QString& actionName)
{
    if (clickActions().contains(actionName)) {
        // Toggle and press both end in the same click; the control itself decides what that click
        // changes.
        control().click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

ClickableControl& AccessibleClickableControl::control() const
{
    // The cast holds because the constructor accepts nothing but a ClickableControl.
    return *static_cast<ClickableControl*>(widget());
}

QStringList AccessibleClickableControl::clickActions() const
{
    if (!control().isEnabled()) {
        return {};
    }
    switch (control().buttonRole()) {
    case ClickableControl::ButtonRole::Push:
        return {pressAction()};
    case ClickableControl::ButtonRole::Toggle:
        return {toggleAction(), pressAction()};
    case ClickableControl::ButtonRole::None:
        break;
    }
    return {};
}

} // namespace quorbel
