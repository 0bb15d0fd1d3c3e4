#pragma once

#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quorbel::progress {

// What one of the window's threads and its owner share, both owning it (std::shared_ptr), so that an owner that goes
// while the thread still works leaves the thread nothing that goes: what the thread works on, a cancel flag, and
// under the mutex the owner's address, by which the thread hands the owner its steps as queued calls on the owner's
// own thread.
template <typename Owner, typename Work>
struct ThreadHandOver {
    Work work;
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable ended;
    Owner* owner = nullptr; // none once the owner has gone; under the mutex
    bool done = false;      // under the mutex

    // Runs `step` on the owner's thread, unless the owner has gone by then.
    template <typename Step>
    void tellOwner(Step step)
    {
        const std::lock_guard lock(mutex);
        if (owner != nullptr) {
            QMetaObject::invokeMethod(owner, std::move(step), Qt::QueuedConnection);
        }
    }
    // The thread's last step.
    void finish()
    {
        const std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    }
    // The owner goes: the thread is told nothing more and cancelled, and waited for a moment, so that it has ended
    // before the program may; one that does not end in that time (a disk that does not answer) ends on its own.
    void leave(std::chrono::milliseconds wait)
    {
        std::unique_lock lock(mutex);
        owner = nullptr;
        cancel = true;
        ended.wait_for(lock, wait, [this] { return done; });
    }
    // Until the thread has ended.
    void waitUntilDone()
    {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return done; });
    }
};

} // namespace quorbel::progress
