#pragma once

#include "session/IClock.h"

namespace quorbel {

// The system's monotonic clock and its local calendar date.
class SystemClock final : public IClock {
public:
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
    std::chrono::year_month_day today() override;
};

} // namespace quorbel
