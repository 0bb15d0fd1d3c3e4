#pragma once

#include "history/IWaitingClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace quorbel::history::testing {

// A monotonic clock that stands still until the test moves it on, with the waits made on it: a wait for a time
// ends once the test has moved the clock there (or what it waits for has come). The test sees each wait begin, the
// time it waits for, and when a waiter has looked at the clock.
class ScriptedWaitingClock final : public IWaitingClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint now() override
    {
        const TimePoint at = TimePoint(std::chrono::steady_clock::duration(at_.load()));
        std::lock_guard lock(mutex_);
        latestSeen_ = std::max(latestSeen_, at);
        changed_.notify_all();
        return at;
    }

    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, TimePoint until,
                   const std::function<bool()>& done) override
    {
        {
            std::lock_guard registry(mutex_);
            waits_.push_back(until);
            waiting_.push_back(&condition);
            changed_.notify_all();
        }
        while (!done() && now() < until) {
            // The clock is moved on without the waiter's mutex, which the waiter holds while it looks at the clock:
            // a move made in that moment is seen at the next look.
            condition.wait_for(lock, std::chrono::milliseconds(10));
        }
        std::lock_guard registry(mutex_);
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &condition));
        return done();
    }

    void advance(std::chrono::steady_clock::duration by)
    {
        std::lock_guard registry(mutex_);
        at_ += by.count();
        for (std::condition_variable* condition : waiting_) {
            condition->notify_all();
        }
    }

    // The times waited for so far, in the order the waits began.
    std::vector<TimePoint> waits() const
    {
        std::lock_guard lock(mutex_);
        return waits_;
    }

    // Each waits, a generous real time at most, for what it names; false if it did not come.
    bool waitForWaits(std::size_t count)
    {
        return waitFor([&] { return waits_.size() >= count; });
    }
    bool waitForWaitUntil(TimePoint until)
    {
        return waitFor([&] { return std::find(waits_.begin(), waits_.end(), until) != waits_.end(); });
    }
    // Someone has looked at the clock since it showed `at`.
    bool waitForLookAt(TimePoint at)
    {
        return waitFor([&] { return latestSeen_ >= at; });
    }

private:
    template <typename Condition>
    bool waitFor(Condition condition)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), condition);
    }

    std::atomic<std::chrono::steady_clock::rep> at_{
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::hours(5)).count()};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    TimePoint latestSeen_{};
    std::vector<TimePoint> waits_;
    std::vector<std::condition_variable*> waiting_;
};

} // namespace quorbel::history::testing
