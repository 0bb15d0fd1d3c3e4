#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quorbel {
namespace {

// Watches a window for its first expose; the window paints as it handles that expose, so the action is queued
// behind it.
class FirstExposeWatcher final : public QObject {
public:
    FirstExposeWatcher(QWindow& window, std::function<void()> action) : QObject(&window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    window.winId();
    QWindow* handle = window.windowHandle();
    if (handle->isExposed()) {
        QTimer::singleShot(0, handle, std::move(action));
        return;
    }
    new FirstExposeWatcher(*handle, std::move(action));
}

} // namespace quorbel
