#include "progress/WindowShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quorbel::progress {

WindowShortcuts::WindowShortcuts(QWidget& window, QList<QAction*> actions)
    : QObject(&window), window_(window), actions_(std::move(actions))
{
    // A control's claim on a key comes as an event to the control itself, so only the application sees them all.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || control->window() != &window_) {
        return false;
    }
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
        if (action->isEnabled() && action->shortcuts().contains(keys)) {
            // Not claimed: the key goes to the shortcut.
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace quorbel::progress
