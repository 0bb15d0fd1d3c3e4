#pragma once

#include "session/IClock.h"

#include <chrono>

namespace quorbel::testing {

// The program's clock under a test's control: it stands still until the test moves it.
class FakeClock final : public IClock {
public:
    std::chrono::steady_clock::time_point now() override { return time_; }
    std::chrono::year_month_day today() override { return date_; }

    void advance(std::chrono::steady_clock::duration by) { time_ += by; }
    void setToday(std::chrono::year_month_day date) { date_ = date; }

private:
    std::chrono::steady_clock::time_point time_{std::chrono::hours(1000)};
    std::chrono::year_month_day date_{std::chrono::year(2026), std::chrono::month(12), std::chrono::day(22)};
};

} // namespace quorbel::testing
