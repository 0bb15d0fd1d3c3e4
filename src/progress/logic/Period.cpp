/*
 * Works out the days a table covers from a filter with both, one or neither end set, and the
 * equally long stretch before them.
 */
#include "progress/logic/Period.h"

namespace quorbel::progress {

Period periodOf(std::optional<std::chrono::local_days> first, std::optional<std::chrono::local_days> last,
                std::chrono::local_days today)
{
    // One less than the length, since both ends count: 28 March less 27 days is 1 March.
    const std::chrono::days defaultLength(defaultPeriodDays - 1);
    if (first && last) {
        return {*first, *last};
    }
    if (first) {
        return {*first, today};
    }
    const std::chrono::local_days end = last.value_or(today);
    return {end - defaultLength, end};
}

Period periodBefore(const Period& period)
{
    // For 8 to 14 May the length is 7, which gives 1 to 7 May.
    const std::chrono::days length(period.days());
    return {period.first - length, period.first - std::chrono::days(1)};
}

} // namespace quorbel::progress
