#pragma once

#include <QAccessibleWidget>

namespace quorbel {

class ClickableControl;

// How a screen reader sees a panel or picture box: in the control's role, named by its accessible name or its
// caption.
class AccessibleClickableControl : public QAccessibleWidget {
public:
    explicit AccessibleClickableControl(ClickableControl* control);

    // Makes Qt give every ClickableControl this interface; installs once however often it is called.
    static void installFactory();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

private:
    const ClickableControl& control() const;
};

} // namespace quorbel
