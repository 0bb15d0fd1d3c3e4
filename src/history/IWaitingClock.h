#pragma once

#include "core/ISteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace quorbel::history {

// The monotonic clock the history writer decides by (when to try again, how long the end may wait, how long to
// wait for another program's transaction), with the waits it makes on it.
class IWaitingClock : public ISteadyClock {
public:
    // Waits on `condition`, with `lock` held, until `done()` or until the clock has reached `until`; whether done().
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                           std::chrono::steady_clock::time_point until, const std::function<bool()>& done) = 0;
};

} // namespace quorbel::history
