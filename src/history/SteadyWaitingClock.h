#pragma once

#include "history/IWaitingClock.h"

namespace quorbel::history {

// The system's monotonic clock, waited on as a condition variable waits.
class SteadyWaitingClock final : public IWaitingClock {
public:
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                   std::chrono::steady_clock::time_point until, const std::function<bool()>& done) override
    {
        return condition.wait_until(lock, until, done);
    }

    // The one the program uses; it holds nothing, and is never destroyed, as a writer's thread left at the end may
    // still read it while the program's statics go.
    static SteadyWaitingClock& instance()
    {
        static SteadyWaitingClock* const clock = new SteadyWaitingClock;
        return *clock;
    }
};

} // namespace quorbel::history
