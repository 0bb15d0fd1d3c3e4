/*
 * Turns a table of practice sessions into one line of points per operation, each point gathering a
 * session, day, week or month. The span of days is settled first, because the step follows from
 * it, and every line then uses that same step. Each line is built in one pass over the sessions,
 * which relies on their being oldest first, and is smoothed only once all its points are complete.
 * Nothing is kept between calls.
 */
#include "progress/logic/TrendSeries.h"

#include <algorithm>

namespace quorbel::progress {

namespace {

using std::chrono::days;
using std::chrono::local_days;

// The first day of the step that holds `day`.
local_days stepStart(TrendStep step, local_days day)
{
    switch (step) {
    case TrendStep::Session:
    case TrendStep::Day:
        return day;
    case TrendStep::Week:
        // Subtracting weekdays wraps round the week and gives 0 to 6 days, so a Sunday goes back
        // six days to its Monday, not forward one.
        return day - (std::chrono::weekday(day) - std::chrono::Monday);
    case TrendStep::Month: {
        const std::chrono::year_month_day date(day);
        return local_days(date.year() / date.month() / 1);
    }
    }
    return day;
}

// The last day is inclusive. For a week, `start` must already be a Monday from stepStart, as six
// days are simply added.
local_days stepEnd(TrendStep step, local_days start)
{
    switch (step) {
    case TrendStep::Session:
    case TrendStep::Day:
        return start;
    case TrendStep::Week:
        return start + days(6);
    case TrendStep::Month: {
        const std::chrono::year_month_day date(start);
        return local_days(date.year() / date.month() / std::chrono::last);
    }
    }
    return start;
}

void smooth(std::vector<TrendPoint>& points)
{
    // Neighbours are the adjacent points, however many empty steps lie between them. Reading only
    // `share` and writing only the smoothed fields lets this work in place. Shares of 1 of 2, 9 of
    // 10 and 2 of 4 give the middle point 12 of 16, so 75 percent.
    for (std::size_t i = 0; i < points.size(); ++i) {
        facts::Share together = points[i].share;
        if (i > 0) {
            together += points[i - 1].share;
        }
        if (i + 1 < points.size()) {
            together += points[i + 1].share;
        }
        points[i].smoothedShare = together;
        points[i].smoothedPercent = together.percent().value_or(0);
    }
}

// Holds the raw sums behind a point's mean time, so that the mean weighs each pick equally and not
// each session.
struct Gathering {
    TrendPoint point;
    int picked = 0;
    std::int64_t firstPickMsSum = 0;
};

TrendLine lineOf(const facts::FactTable& table, const facts::FactQuery& query, Operation operation, TrendStep step)
{
    TrendLine line{operation, {}};
    std::vector<Gathering> gathered;
    for (const facts::PractisedSession& session : table.sessions()) {
        const facts::OperationPractice& practice = session.of(operation);
        if (!query.takes(session) || practice.share.answered == 0) {
            continue;
        }
        const local_days start = stepStart(step, session.day);
        // Sessions are oldest first, so a step's sessions follow one another (a day's by session each alone).
        if (step == TrendStep::Session || gathered.empty() || gathered.back().point.firstDay != start) {
            Gathering next;
            next.point.firstDay = start;
            next.point.lastDay = stepEnd(step, start);
            next.point.at = session.startedAt;
            gathered.push_back(next);
        }
        Gathering& current = gathered.back();
        current.point.share += practice.share;
        current.picked += practice.picked;
        current.firstPickMsSum += practice.firstPickMsSum;
    }
    for (Gathering& each : gathered) {
        each.point.percent = each.point.share.percent().value_or(0);
        // Without picks the mean stays unset, which also avoids dividing by zero. Two picks
        // totalling 3000 ms give 1.5 seconds.
        if (each.picked > 0) {
            each.point.meanSecondsToFirstPick = static_cast<double>(each.firstPickMsSum) / each.picked / 1000.0;
        }
        line.points.push_back(each.point);
    }
    smooth(line.points);
    return line;
}

bool answersAny(const facts::PractisedSession& session, facts::OperationSet operations)
{
    return std::any_of(history::allOperations.begin(), history::allOperations.end(), [&](Operation operation) {
        return operations.contains(operation) && session.of(operation).share.answered > 0;
    });
}

} // namespace

TrendStep stepForSpan(local_days first, local_days last)
{
    // Both end days count: the 1st to the 14th is 14 days and goes by day, while the 15th makes it
    // go by week.
    const auto span = (last - first).count() + 1;
    if (span <= 1) {
        return TrendStep::Session;
    }
    if (span <= dailyUpToDays) {
        return TrendStep::Day;
    }
    return span <= weeklyUpToDays ? TrendStep::Week : TrendStep::Month;
}

Trend trendOf(const facts::FactTable& table, const facts::FactQuery& query, std::optional<TrendStep> step)
{
    Trend trend;
    std::optional<local_days> firstSeen;
    std::optional<local_days> lastSeen;
    for (const facts::PractisedSession& session : table.sessions()) {
        if (query.takes(session) && answersAny(session, query.operations)) {
            firstSeen = std::min(firstSeen.value_or(session.day), session.day);
            lastSeen = std::max(lastSeen.value_or(session.day), session.day);
        }
    }
    // With no days set and no matching session, both ends fall back to the same default day,
    // giving a span of one.
    trend.firstDay = query.firstDay.value_or(firstSeen.value_or(local_days{}));
    trend.lastDay = query.lastDay.value_or(lastSeen.value_or(trend.firstDay));
    trend.step = step.value_or(stepForSpan(trend.firstDay, trend.lastDay));
    for (const Operation operation : history::allOperations) {
        if (query.operations.contains(operation)) {
            trend.lines.push_back(lineOf(table, query, operation, trend.step));
        }
    }
    return trend;
}

} // namespace quorbel::progress
