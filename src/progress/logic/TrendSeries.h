#pragma once

#include "facts/FactQuery.h"
#include "facts/FactTable.h"
#include "facts/Share.h"
#include "history/HistoryRecords.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quorbel::progress {

// What one point of a trend gathers.
enum class TrendStep { Session, Day, Week, Month };

// The step for a span of days: one day by session (time on the axis), up to two weeks by day, up to 26 weeks by
// (Monday to Sunday) week, longer by calendar month.
TrendStep stepForSpan(std::chrono::local_days first, std::chrono::local_days last);

inline constexpr int dailyUpToDays = 14;
inline constexpr int weeklyUpToDays = 26 * 7;

struct TrendPoint {
    std::chrono::local_days firstDay{}; // the days the point covers
    std::chrono::local_days lastDay{};
    history::WallTimeMs at = 0; // the start of its first session (by session: of its session)
    facts::Share share;         // the questions behind the point
    double percent = 0;         // right at the first pick
    // The line over the points: the share of this point and its neighbours on either side together, so that each
    // point weighs by its questions and the line does not lag behind as an average of the past alone would.
    facts::Share smoothedShare;
    double smoothedPercent = 0;
    std::optional<double> meanSecondsToFirstPick; // over the questions with a pick
};

struct TrendLine {
    Operation operation = Operation::Addition;
    std::vector<TrendPoint> points; // oldest first; a step without answers has none
};

struct Trend {
    TrendStep step = TrendStep::Week;
    std::chrono::local_days firstDay{}; // the span the step was chosen for
    std::chrono::local_days lastDay{};
    std::vector<TrendLine> lines; // one an operation the query takes, in their order; a line may have no points
};

// The span is the query's days where it sets them, else the days of the sessions it takes that answered
// something; `step` overrides the step chosen for it.
Trend trendOf(const facts::FactTable& table, const facts::FactQuery& query, std::optional<TrendStep> step = {});

} // namespace quorbel::progress
