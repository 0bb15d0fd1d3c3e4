#pragma once

#include "core/ISteadyClock.h"

#include <chrono>

namespace quorbel {

// The program's clock: monotonic time for measuring a session, and today's date in the local time zone.
class IClock : public ISteadyClock {
public:
    virtual std::chrono::year_month_day today() = 0;
};

} // namespace quorbel
