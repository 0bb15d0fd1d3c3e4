/*
 * Turns each fact of the table into a candidate by adding to its summary the misses among its
 * recent marks and the time of its last miss. Candidates keep the order in which the table visits
 * them; nothing is ranked here.
 */
#include "facts/PracticeCandidate.h"

#include "facts/FactTable.h"

#include <algorithm>

namespace quorbel::facts {

std::vector<PracticeCandidate> practiceCandidates(const FactTable& table, std::optional<ChildId> child)
{
    std::vector<PracticeCandidate> candidates;
    table.forEachFact(FactQuery{}.ofChild(child), [&](const Fact& fact, std::span<const Attempt> attempts) {
        PracticeCandidate candidate{summaryOf(fact, attempts, table.sessions()), 0, 0};
        const auto marks = candidate.summary.recent.marks();
        candidate.recentMisses = static_cast<int>(std::count_if(marks.begin(), marks.end(), isMiss));
        // Searched from the back, so the latest miss is found only if attempts run oldest first.
        const auto lastMiss = std::find_if(attempts.rbegin(), attempts.rend(),
                                           [](const Attempt& attempt) { return attempt.pick != FirstPick::Right; });
        if (lastMiss != attempts.rend()) {
            candidate.lastMissedAt = table.sessions().at(lastMiss->session).startedAt;
        }
        candidates.push_back(std::move(candidate));
    });
    return candidates;
}

} // namespace quorbel::facts
