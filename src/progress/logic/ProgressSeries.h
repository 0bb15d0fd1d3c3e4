#pragma once

#include "history/HistoryRecords.h"

#include <array>
#include <vector>

namespace quorbel::progress {

struct ProgressPoint {
    history::WallTimeMs at = 0;
    double value = 0;

    friend bool operator==(const ProgressPoint&, const ProgressPoint&) = default;
};

// What the charts draw, oldest first: for each operation, the share of its questions right at the first pick in
// each session that asked it (in percent); and each session's mean time to the first pick, in seconds, over its
// questions that had one.
struct ProgressSeries {
    std::array<std::vector<ProgressPoint>, 4> firstPickPercent; // addition to division
    std::vector<ProgressPoint> secondsToFirstPick;
};

// `sessions` in any order.
ProgressSeries progressSeries(const std::vector<const history::SessionRecord*>& sessions);

} // namespace quorbel::progress
