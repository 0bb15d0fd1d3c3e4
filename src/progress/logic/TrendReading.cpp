#include "progress/logic/TrendReading.h"

#include "facts/Fact.h"

#include <array>
#include <cmath>

namespace quorbel::progress {

namespace {

using std::chrono::local_days;

facts::Share pooled(const std::vector<TrendPoint>& points, std::size_t begin, std::size_t end)
{
    facts::Share share;
    for (std::size_t i = begin; i < end; ++i) {
        share += points[i].share;
    }
    return share;
}

int stepsBetween(TrendStep step, const TrendPoint& first, const TrendPoint& last, std::size_t points)
{
    switch (step) {
    case TrendStep::Session:
        return static_cast<int>(points);
    case TrendStep::Day:
        return static_cast<int>((last.firstDay - first.firstDay).count()) + 1;
    case TrendStep::Week:
        return static_cast<int>((last.firstDay - first.firstDay).count()) / 7 + 1;
    case TrendStep::Month: {
        const std::chrono::year_month_day a(first.firstDay);
        const std::chrono::year_month_day b(last.firstDay);
        return static_cast<int>((b.year() / b.month() - a.year() / a.month()).count()) + 1;
    }
    }
    return 0;
}

TrendDirection directionOf(const facts::Share& from, const facts::Share& to)
{
    if (from.answered < answersForATrend || to.answered < answersForATrend) {
        return TrendDirection::TooLittleData;
    }
    const double p1 = static_cast<double>(from.right) / from.answered;
    const double p2 = static_cast<double>(to.right) / to.answered;
    const double change = 100.0 * (p2 - p1);
    const double standardError = 100.0 * std::sqrt(p1 * (1 - p1) / from.answered + p2 * (1 - p2) / to.answered);
    if (std::abs(change) < changeForATrend || std::abs(change) <= 2 * standardError) {
        return TrendDirection::Steady;
    }
    return change > 0 ? TrendDirection::Rising : TrendDirection::Falling;
}

std::string countWord(int count)
{
    static constexpr std::array<const char*, 13> words{"no",    "one",   "two",  "three", "four",   "five",  "six",
                                                       "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return count >= 0 && count < static_cast<int>(words.size()) ? words.at(static_cast<std::size_t>(count))
                                                                : std::to_string(count);
}

std::string stepWord(TrendStep step, int count)
{
    const bool one = count == 1;
    switch (step) {
    case TrendStep::Session:
        return one ? "session" : "sessions";
    case TrendStep::Day:
        return one ? "day" : "days";
    case TrendStep::Week:
        return one ? "week" : "weeks";
    case TrendStep::Month:
        return one ? "month" : "months";
    }
    return {};
}

std::string percentText(const facts::Share& share)
{
    return std::to_string(static_cast<int>(std::lround(share.percent().value_or(0)))) + " %";
}

} // namespace

TrendReading readingOf(const TrendLine& line, TrendStep step, std::optional<local_days> today)
{
    TrendReading reading;
    reading.operation = line.operation;
    reading.step = step;
    const std::vector<TrendPoint>& points = line.points;
    reading.answered = pooled(points, 0, points.size()).answered;
    if (points.size() < 2) {
        return reading;
    }
    const std::size_t third = (points.size() + 2) / 3;
    reading.from = pooled(points, 0, third);
    reading.to = pooled(points, points.size() - third, points.size());
    reading.direction = directionOf(reading.from, reading.to);
    reading.steps = stepsBetween(step, points.front(), points.back(), points.size());
    reading.endsNow = today && *today >= points.back().firstDay && *today <= points.back().lastDay;
    return reading;
}

std::string readingText(const TrendReading& reading)
{
    const std::string operation = facts::operationWord(reading.operation);
    if (reading.direction == TrendDirection::TooLittleData) {
        return operation + ": too little to tell yet (" + std::to_string(reading.answered) +
               (reading.answered == 1 ? " question answered)" : " questions answered)");
    }
    std::string text = operation + ": " + percentText(reading.from) + " \u2192 " + percentText(reading.to) +
                       " right at the first pick over " + (reading.endsNow ? "the last " : "") +
                       countWord(reading.steps) + " " + stepWord(reading.step, reading.steps);
    switch (reading.direction) {
    case TrendDirection::Rising:
        return text + ", getting better";
    case TrendDirection::Falling:
        return text + ", getting worse";
    case TrendDirection::Steady:
    case TrendDirection::TooLittleData:
        break;
    }
    return text + ", about the same";
}

} // namespace quorbel::progress
