// Loaded into the program and its yardsticks (LD_PRELOAD, by startup.sh with COUNT=instructions) to end them once
// the window captioned "Quorbel" has been painted for the first time: the program paints a window as it handles
// its first expose, so the end is queued behind that expose. What is counted is then the start up to the start
// form on the screen, without the time a run waits for the X server or the window manager.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

namespace {

class FirstPaintProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ended_ || event->type() != QEvent::Expose) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed() || window->title() != QLatin1String("Quorbel")) {
            return false;
        }
        ended_ = true;
        QTimer::singleShot(0, [] { _exit(0); });
        return false;
    }

private:
    bool ended_ = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

Q_COREAPP_STARTUP_FUNCTION(installProbe)

} // namespace
