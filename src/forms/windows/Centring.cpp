#include "forms/windows/Centring.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quorbel {
namespace {

// The frame's top-left corner that puts the window in the middle of its screen.
QPoint centredFramePosition(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    QSize outer = window.frameGeometry().size();
    if (const QWindow* handle = window.windowHandle()) {
        // The window system's own measure: the widget's copy of the frame margins can lag behind it.
        outer = handle->frameGeometry().size();
    }
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

void moveFrameTo(QWidget& window, QPoint framePosition)
{
    if (const QWindow* handle = window.windowHandle()) {
        // Places the client area by the window system's own frame margins: QWidget::move() would turn the frame's
        // position into the client area's by the widget's copy of them, which can lag behind just after the window
        // manager framed the window.
        const QMargins frame = handle->frameMargins();
        window.setGeometry(QRect(framePosition + QPoint(frame.left(), frame.top()), window.size()));
        return;
    }
    window.move(framePosition);
}

// Centres its window once more the first time the window appears on the screen, then removes itself.
class CentreOnFirstExpose final : public QObject {
public:
    static constexpr const char* name = "centreOnFirstExpose";

    explicit CentreOnFirstExpose(QWidget& window) : QObject(&window), window_(&window)
    {
        setObjectName(QString::fromLatin1(name));
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_ && window_->windowHandle() == watched &&
            window_->windowHandle()->isExposed()) {
            moveFrameTo(*window_, centredFramePosition(*window_));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

bool isOnScreen(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

} // namespace

void centreOnScreen(QWidget& window)
{
    if (!window.isVisible()) {
        // Its designed size before it is centred and shown: a window system that places a window once, where it
        // first appears (XWayland under weston), would otherwise place it by Qt's default size. Worked out here, as
        // the window is about to be shown, and not as it is made: the backdrop, shown first, is then on its way to
        // the screen while the start form's controls are polished.
        window.adjustSize();
    }
    moveFrameTo(window, centredFramePosition(window));
    if (isOnScreen(window))
        return;
    // The window handle exists from here on, so that its first expose can be watched.
    window.winId();
    if (!window.findChild<QObject*>(QString::fromLatin1(CentreOnFirstExpose::name), Qt::FindDirectChildrenOnly))
        new CentreOnFirstExpose(window);
}

} // namespace quorbel
