#pragma once

#include "core/ISteadyClock.h"

namespace quorbel {

// The system's monotonic clock.
class SteadyClock final : public ISteadyClock {
public:
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
};

} // namespace quorbel
