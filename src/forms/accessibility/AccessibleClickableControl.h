#pragma once

#include <QAccessibleWidget>

namespace quorbel {

class ClickableControl;

// How a screen reader sees a panel or picture box: in the control's role, named by its accessible name or its
// caption; acting as a button, with a press action (and for a toggle a toggle action and its checked state) that
// clicks it.
class AccessibleClickableControl : public QAccessibleWidget {
public:
    explicit AccessibleClickableControl(ClickableControl* control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ClickableControl& control() const;
    QStringList clickActions() const;
};

} // namespace quorbel
