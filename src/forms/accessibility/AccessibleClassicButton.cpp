/*
 * Presents a classic button to assistive technology, asking the button afresh on each query. One
 * test, pressable(), governs the pressed state, the press action and the access key, so a disabled
 * or display-only button offers none of them from here. Other queries go to QAccessibleWidget.
 */
#include "forms/accessibility/AccessibleClassicButton.h"

#include "forms/controls/ClassicButton.h"

#include <QKeySequence>

namespace quorbel {

namespace {

// The caption as it is read: the marker of the access key left out, a doubled one read as one "&".
QString readCaption(const QString& caption)
{
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a marker is copied without being examined, so "&Next" reads "Next"
        // and "R&&D" reads "R&D". A lone "&" at the end has nothing after it and is dropped.
        if (caption.at(i) == u'&') {
            ++i;
            if (i == caption.size()) {
                break;
            }
        }
        read.append(caption.at(i));
    }
    return read;
}

} // namespace

AccessibleClassicButton::AccessibleClassicButton(ClassicButton* button)
    : QAccessibleWidget(button, button->isDisplayOnly() ? QAccessible::StaticText : QAccessible::Button)
{
}

QAccessible::Role AccessibleClassicButton::role() const
{
    return button().isDisplayOnly() ? QAccessible::StaticText : QAccessible::Button;
}

QAccessible::State AccessibleClassicButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = pressable() && button().isDown();
    return state;
}

QString AccessibleClassicButton::text(QAccessible::Text t) const
{
    // An explicit accessible name wins; the caption stands in only when that name is empty.
    if (t == QAccessible::Name && button().accessibleName().isEmpty()) {
        return readCaption(button().text());
    }
    if (t == QAccessible::Accelerator && pressable()) {
        // For "&Next" this gives Alt+N, written in the platform's own style.
        const QKeySequence key = QKeySequence::mnemonic(button().text());
        return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleClassicButton::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable()) {
        names.prepend(pressAction());
    }
    return names;
}

void AccessibleClassicButton::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        if (pressable()) {
            button().click();
        }
        // A press on a button that cannot be pressed ends here and is not passed to the base
        // class.
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleClassicButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        // Taking the key from text() keeps the binding and the announced accelerator the same.
        const QString key = text(QAccessible::Accelerator);
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

ClassicButton& AccessibleClassicButton::button() const
{
    return *static_cast<ClassicButton*>(widget());
}

bool AccessibleClassicButton::pressable() const
{
    return !button().isDisplayOnly() && button().isEnabled();
}

} // namespace quorbel
