/*
 * Links ClickableControl to Qt's accessibility: Qt asks the installed factory for an interface,
 * which reads role and caption from the control at each request.
 */
#include "forms/AccessibleClickableControl.h"

#include "forms/ClickableControl.h"

namespace quorbel {

namespace {

// Null for any other object leaves it to Qt's other factories.
QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    auto* control = qobject_cast<ClickableControl*>(object);
    return control ? new AccessibleClickableControl(control) : nullptr;
}

} // namespace

AccessibleClickableControl::AccessibleClickableControl(ClickableControl* control)
    : QAccessibleWidget(control, control->accessibleRole())
{
}

void AccessibleClickableControl::installFactory()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&createInterface);
        return true;
    }();
}

QAccessible::Role AccessibleClickableControl::role() const
{
    return control().accessibleRole();
}

QString AccessibleClickableControl::text(QAccessible::Text t) const
{
    // A name set explicitly wins; other kinds of text keep Qt's own handling.
    if (t == QAccessible::Name && control().accessibleName().isEmpty()) {
        return control().caption();
    }
    return QAccessibleWidget::text(t);
}

const ClickableControl& AccessibleClickableControl::control() const
{
    // The constructor accepts only a ClickableControl, so no runtime check is needed.
    return *static_cast<const ClickableControl*>(widget());
}

} // namespace quorbel
