/*
 * Boils the attempts of a fact down to counts, a median time, a state and the day it was last
 * asked. factSummaries walks the table and has summaryOf read each fact's attempts once, oldest
 * first.
 */
#include "facts/FactSummary.h"

#include "facts/FactTable.h"

#include <algorithm>

namespace quorbel::facts {

namespace {

// Reorders the values it is given, and needs at least one.
std::uint32_t medianOf(std::vector<std::uint32_t>& values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    // nth_element leaves nothing greater in front of the middle, so the largest there is the lower
    // of the two middle values. Halving the difference cannot overflow as a sum could: 4 and 9
    // give 6.
    const std::uint32_t below = *std::max_element(values.begin(), middle);
    return below + (*middle - below) / 2;
}

} // namespace

FactSummary summaryOf(const Fact& fact, std::span<const Attempt> attempts,
                      const std::vector<PractisedSession>& sessions)
{
    FactSummary summary;
    summary.fact = fact;
    std::vector<std::uint32_t> pickTimes;
    pickTimes.reserve(attempts.size());
    for (const Attempt& attempt : attempts) {
        ++summary.asked;
        summary.rightAtFirstPick += attempt.pick == FirstPick::Right ? 1 : 0;
        if (attempt.firstPickMs != Attempt::noPick) {
            pickTimes.push_back(attempt.firstPickMs);
        }
        summary.recent.push(markOf(attempt.pick, attempt.firstPickMs));
    }
    if (!pickTimes.empty()) {
        summary.medianFirstPickMs = medianOf(pickTimes);
    }
    if (!attempts.empty()) {
        // The last attempt is the newest only because the attempts come oldest first.
        const PractisedSession& last = sessions.at(attempts.back().session);
        summary.lastAskedDay = last.day;
        summary.lastAskedAt = last.startedAt;
    }
    summary.state = stateOf(summary.recent);
    return summary;
}

std::vector<FactSummary> factSummaries(const FactTable& table, const FactQuery& query)
{
    std::vector<FactSummary> summaries;
    table.forEachFact(query, [&](const Fact& fact, std::span<const Attempt> attempts) {
        summaries.push_back(summaryOf(fact, attempts, table.sessions()));
    });
    return summaries;
}

} // namespace quorbel::facts
