#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace quorbel::progress {

// Makes a window's own shortcuts work wherever the keyboard focus is in it. A control may claim a key for itself
// before the shortcuts are looked at (a line edit, and a date box's, takes Ctrl+E as "end of line"); for the keys
// of the window's actions it is told that they are not its own, so that the action runs.
class WindowShortcuts final : public QObject {
public:
    // Watches the keys of the window's controls from now on, for as long as the window lives.
    WindowShortcuts(QWidget& window, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QList<QAction*> actions_;
};

} // namespace quorbel::progress
