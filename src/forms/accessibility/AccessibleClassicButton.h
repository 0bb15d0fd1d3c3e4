#pragma once

#include <QAccessibleWidget>

namespace quorbel {

class ClassicButton;

// How a screen reader sees a classic button: a push button named by its accessible name or its caption, with a
// press action that clicks it; or, for a button that only shows a caption, static text with nothing to press.
class AccessibleClassicButton : public QAccessibleWidget {
public:
    explicit AccessibleClassicButton(ClassicButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ClassicButton& button() const;
    bool pressable() const;
};

} // namespace quorbel
