/*
 * Ranks facts by how badly they go and picks the ones worth showing. Both lists take their order
 * from worseFirst: factsNeedingPractice filters by state and sorts no further than the count
 * asked, while keepsGoingWrong goes by misses within the query and splits each fact's attempts at
 * a date.
 */
#include "facts/KeepsGoingWrong.h"

#include "facts/FactTable.h"

#include <algorithm>

namespace quorbel::facts {

namespace {

int severity(FactState state)
{
    switch (state) {
    case FactState::NeedsPractice:
        return 0;
    case FactState::GettingThere:
        return 1;
    case FactState::Known:
        return 2;
    case FactState::NotYetSeen:
        return 3;
    }
    return 3;
}

} // namespace

bool worseFirst(const FactSummary& a, const FactSummary& b)
{
    if (severity(a.state) != severity(b.state)) {
        return severity(a.state) < severity(b.state);
    }
    if (a.misses() != b.misses()) {
        return a.misses() > b.misses();
    }
    // right a / asked a < right b / asked b, without dividing
    const std::int64_t shareA = std::int64_t{a.rightAtFirstPick} * b.asked;
    // Crosswise in 64 bits: 3 right of 4 against 5 of 8 gives 24 and 20, so b, with the lower
    // share, comes first.
    const std::int64_t shareB = std::int64_t{b.rightAtFirstPick} * a.asked;
    if (shareA != shareB) {
        return shareA < shareB;
    }
    if (a.lastAskedAt != b.lastAskedAt) {
        return a.lastAskedAt > b.lastAskedAt;
    }
    return a.fact < b.fact;
}

std::vector<FactSummary> factsNeedingPractice(const FactTable& table, const FactQuery& query, std::size_t count)
{
    std::vector<FactSummary> needing = factSummaries(table, query);
    std::erase_if(needing, [](const FactSummary& summary) { return summary.state != FactState::NeedsPractice; });
    // The default count is the largest std::size_t, so it is cut to the size before the cast to a
    // signed type; partial_sort also needs its middle within the vector.
    const auto kept = static_cast<std::ptrdiff_t>(std::min(count, needing.size()));
    std::partial_sort(needing.begin(), needing.begin() + kept, needing.end(), worseFirst);
    needing.resize(static_cast<std::size_t>(kept));
    return needing;
}

std::vector<TroubleFact> keepsGoingWrong(const FactTable& table, const FactQuery& query,
                                         std::chrono::local_days periodEnd)
{
    // The last day counts as one of the 28, so 27 are subtracted: a period ending on the 28th has
    // its recent days from the 1st.
    const std::chrono::local_days recentFrom = periodEnd - std::chrono::days(recentDays - 1);
    std::vector<TroubleFact> trouble;
    table.forEachFact(query, [&](const Fact& fact, std::span<const Attempt> attempts) {
        FactSummary summary = summaryOf(fact, attempts, table.sessions());
        if (summary.misses() < 2 || summary.state == FactState::Known) {
            return;
        }
        TroubleFact entry{std::move(summary), {}, {}};
        for (const Attempt& attempt : attempts) {
            Share& share = table.sessions()[attempt.session].day >= recentFrom ? entry.lastFourWeeks : entry.before;
            share.add(attempt.pick);
        }
        trouble.push_back(std::move(entry));
    });
    std::sort(trouble.begin(), trouble.end(),
              [](const TroubleFact& a, const TroubleFact& b) { return worseFirst(a.summary, b.summary); });
    return trouble;
}

} // namespace quorbel::facts
