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

    // The one the program uses; it holds nothing.
    static SteadyWaitingClock& instance()
    {
        static SteadyWaitingClock clock;
        return clock;
    }
};

} // namespace quorbel::history
