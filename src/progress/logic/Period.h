#pragma once

#include <chrono>
#include <optional>

namespace quorbel::progress {

// Days of the local calendar, the first and the last both included.
struct Period {
    std::chrono::local_days first{};
    std::chrono::local_days last{};

    int days() const { return last < first ? 0 : static_cast<int>((last - first).count()) + 1; }
    bool holds(std::chrono::local_days day) const { return day >= first && day <= last; }

    friend bool operator==(const Period&, const Period&) = default;
};

// The length of a period the filter does not set: four weeks.
inline constexpr int defaultPeriodDays = 28;

// The period a class table covers: the filter's days where it sets both; from its first day to today; the four
// weeks up to its last day; or, with no days set, the four weeks up to today.
Period periodOf(std::optional<std::chrono::local_days> first, std::optional<std::chrono::local_days> last,
                std::chrono::local_days today);
// The period of the same length just before.
Period periodBefore(const Period& period);

} // namespace quorbel::progress
