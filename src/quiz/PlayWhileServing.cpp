#include "quiz/PlayWhileServing.h"

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

namespace quorbel {

void playWhileServing(const std::function<void()>& sound)
{
    QEventLoop serving;
    std::thread worker([&serving, &sound] {
        try {
            sound();
        } catch (...) {
        }
        // Queued, so that an end that comes before the loop has started still ends it.
        QMetaObject::invokeMethod(&serving, &QEventLoop::quit, Qt::QueuedConnection);
    });
    serving.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the sound is still waited for, as it uses what the caller
    // owns.
    worker.join();
}

} // namespace quorbel
