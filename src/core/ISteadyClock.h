#pragma once

#include <chrono>

namespace quorbel {

// A clock that only moves forward, used to bound how long the tone player waits for the device.
class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;

    // The current time on a monotonic scale.
    virtual std::chrono::steady_clock::time_point now() = 0;
};

} // namespace quorbel
