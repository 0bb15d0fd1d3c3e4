#include "serving/WhileServing.h"

#include "serving/NestedLoops.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

namespace quorbel {
namespace {

// What the worker and the waiting thread share. The loop is set only while the waiting thread serves it.
struct Waiting {
    std::mutex mutex;
    QEventLoop* loop = nullptr;
    bool ended = false;
};

void runAndTell(const std::function<void()>& work, Waiting& waiting)
{
    try {
        work();
    } catch (...) {
    }
    const std::lock_guard lock(waiting.mutex);
    waiting.ended = true;
    if (waiting.loop) {
        // Queued, so that an end that comes before the loop has started still ends it.
        QMetaObject::invokeMethod(waiting.loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

// Serves the windows until the work has ended or `limit` (if any) has passed; true when it has ended.
bool serveUntilEnded(Waiting& waiting, std::chrono::milliseconds limit)
{
    QEventLoop serving;
    {
        const std::lock_guard lock(waiting.mutex);
        waiting.loop = &serving;
        // Work that has ended already still gets one round of the loop, so that what it left waiting (a paint) is
        // served as after any other work.
        if (waiting.ended) {
            QMetaObject::invokeMethod(&serving, &QEventLoop::quit, Qt::QueuedConnection);
        }
    }
    if (limit.count() >= 0) {
        QTimer::singleShot(limit, &serving, &QEventLoop::quit);
    }
    {
        const NestedLoopScope nested;
        serving.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const std::lock_guard lock(waiting.mutex);
    waiting.loop = nullptr;
    return waiting.ended;
}

} // namespace

void runWhileServing(const std::function<void()>& work)
{
    Waiting waiting;
    std::thread worker([&work, &waiting] { runAndTell(work, waiting); });
    // The loop also ends when the program quits; the work is still waited for, as it uses what the caller owns.
    serveUntilEnded(waiting, std::chrono::milliseconds(-1));
    worker.join();
}

bool runWhileServing(std::function<void()> work, std::chrono::milliseconds limit)
{
    auto waiting = std::make_shared<Waiting>();
    std::thread worker([work = std::move(work), waiting] { runAndTell(work, *waiting); });
    const bool ended = serveUntilEnded(*waiting, std::max(limit, std::chrono::milliseconds(0)));
    // Work that has ended leaves only the worker's own end: it is waited for, so that what the thread keeps for
    // itself (Qt's font caches of a thread that drew) is gone before the caller goes on and perhaps the program ends.
    // Work given up is left to end on its own.
    if (ended) {
        worker.join();
    } else {
        worker.detach();
    }
    return ended;
}

} // namespace quorbel
