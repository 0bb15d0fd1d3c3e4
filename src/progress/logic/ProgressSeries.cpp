/*
 * Turns sessions into chart points by sorting a copy of the pointers by start time and walking it
 * once, which leaves each list of points oldest first.
 */
#include "progress/logic/ProgressSeries.h"

#include <algorithm>

namespace quorbel::progress {

ProgressSeries progressSeries(const std::vector<const history::SessionRecord*>& sessions)
{
    std::vector<const history::SessionRecord*> oldestFirst = sessions;
    // Stable, so sessions with the same start keep the caller's order.
    std::stable_sort(
        oldestFirst.begin(), oldestFirst.end(),
        [](const history::SessionRecord* a, const history::SessionRecord* b) { return a->startedAt < b->startedAt; });
    ProgressSeries series;
    for (const history::SessionRecord* session : oldestFirst) {
        int picked = 0;
        std::int64_t msSum = 0;
        for (std::size_t op = 0; op < 4; ++op) {
            const history::OperationTally& tally = session->tallies.at(op);
            // An operation not asked gets no point, rather than a division by zero.
            if (tally.asked > 0) {
                series.firstPickPercent.at(op).push_back(
                    {session->startedAt, 100.0 * tally.firstPickRight / tally.asked});
            }
            picked += tally.picked;
            msSum += tally.firstPickMsSum;
        }
        if (picked > 0) {
            // Weighed by picks across the operations: 12000 ms over 4 picks give 3.0 s.
            series.secondsToFirstPick.push_back({session->startedAt, static_cast<double>(msSum) / picked / 1000.0});
        }
    }
    return series;
}

} // namespace quorbel::progress
