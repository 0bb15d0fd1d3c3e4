/*
 * Reads a trend line as a sentence for a grown-up. readingOf pools the points at each end of the
 * line, judges the difference between the two shares and measures the span. readingWords then
 * picks a sentence pattern by the direction and fills in the operation, the two shares and the
 * span. The numbers are settled in the TrendReading before any wording starts, so the words never
 * change the verdict.
 */
#include "progress/logic/TrendReading.h"

#include <array>
#include <cmath>

namespace quorbel::progress {

namespace {

using std::chrono::local_days;

// Covers begin up to but not including end. Counts are added, not percentages averaged: 1 right of
// 2 and 17 of 18 make 18 of 20, so 90 %, whatever the small point alone would say.
facts::Share pooled(const std::vector<TrendPoint>& points, std::size_t begin, std::size_t end)
{
    facts::Share share;
    for (std::size_t i = begin; i < end; ++i) {
        share += points[i].share;
    }
    return share;
}

// Days, weeks and months are counted on the calendar, so steps without a point are included; only
// sessions are counted by their points. Needs the first point to be no later than the last.
int stepsBetween(TrendStep step, const TrendPoint& first, const TrendPoint& last, std::size_t points)
{
    switch (step) {
    case TrendStep::Session:
        return static_cast<int>(points);
    case TrendStep::Day:
        return static_cast<int>((last.firstDay - first.firstDay).count()) + 1;
    case TrendStep::Week:
        // First days 21 days apart are 3 weeks apart, which makes 4 weeks with both ends included.
        return static_cast<int>((last.firstDay - first.firstDay).count()) / 7 + 1;
    case TrendStep::Month: {
        const std::chrono::year_month_day a(first.firstDay);
        const std::chrono::year_month_day b(last.firstDay);
        // Dividing a year by a month makes a year_month, and the difference of two is in months,
        // so a change of year needs no special care: November to the next February is 3, plus 1 is
        // 4.
        return static_cast<int>((b.year() / b.month() - a.year() / a.month()).count()) + 1;
    }
    }
    return 0;
}

TrendDirection directionOf(const facts::Share& from, const facts::Share& to)
{
    // This also keeps the divisions below from having a zero divisor.
    if (from.answered < answersForATrend || to.answered < answersForATrend) {
        return TrendDirection::TooLittleData;
    }
    const double p1 = static_cast<double>(from.right) / from.answered;
    const double p2 = static_cast<double>(to.right) / to.answered;
    const double change = 100.0 * (p2 - p1);
    // The standard error of a difference of two independent shares, in percentage points. From 54
    // % to 66 % with 100 answers at each end it is about 6.9, and the change of 12 is within twice
    // that, so the line is steady; with 400 answers at each end it is about 3.4, and the same
    // change is a rise.
    const double standardError = 100.0 * std::sqrt(p1 * (1 - p1) / from.answered + p2 * (1 - p2) / to.answered);
    // The two limits differ at the edge: a change of exactly 5 points can still be a trend, one of
    // exactly twice the error cannot.
    if (std::abs(change) < changeForATrend || std::abs(change) <= 2 * standardError) {
        return TrendDirection::Steady;
    }
    return change > 0 ? TrendDirection::Rising : TrendDirection::Falling;
}

UserText operationWordText(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return QUORBEL_TEXT("Operation", "addition");
    case Operation::Subtraction:
        return QUORBEL_TEXT("Operation", "subtraction");
    case Operation::Multiplication:
        return QUORBEL_TEXT("Operation", "multiplication");
    case Operation::Division:
        break;
    }
    return QUORBEL_TEXT("Operation", "division");
}

// Twelve and below in words, as a grown-up says them; a larger count in digits.
UserText countWord(int count)
{
    static const std::array<TextSource, 13> words{
        QUORBEL_TEXT("TrendReading", "no"),    QUORBEL_TEXT("TrendReading", "one"),
        QUORBEL_TEXT("TrendReading", "two"),   QUORBEL_TEXT("TrendReading", "three"),
        QUORBEL_TEXT("TrendReading", "four"),  QUORBEL_TEXT("TrendReading", "five"),
        QUORBEL_TEXT("TrendReading", "six"),   QUORBEL_TEXT("TrendReading", "seven"),
        QUORBEL_TEXT("TrendReading", "eight"), QUORBEL_TEXT("TrendReading", "nine"),
        QUORBEL_TEXT("TrendReading", "ten"),   QUORBEL_TEXT("TrendReading", "eleven"),
        QUORBEL_TEXT("TrendReading", "twelve")};
    // The index is the count itself, so the words must stay in order from zero; a negative count
    // also goes to digits.
    return count >= 0 && count < static_cast<int>(words.size()) ? UserText(words.at(static_cast<std::size_t>(count)))
                                                                : UserText::number(count);
}

// "over the last three months": the span of the points, %1 the count in words; each with its count, whose plural
// forms a translation holds.
TextSource spanPattern(TrendStep step, bool one, bool endsNow)
{
    switch (step) {
    case TrendStep::Session:
        if (endsNow) {
            return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 session")
                       : QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 sessions");
        }
        return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over %1 session")
                   : QUORBEL_COUNTED_TEXT("TrendReading", "over %1 sessions");
    case TrendStep::Day:
        if (endsNow) {
            return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 day")
                       : QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 days");
        }
        return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over %1 day")
                   : QUORBEL_COUNTED_TEXT("TrendReading", "over %1 days");
    case TrendStep::Week:
        if (endsNow) {
            return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 week")
                       : QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 weeks");
        }
        return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over %1 week")
                   : QUORBEL_COUNTED_TEXT("TrendReading", "over %1 weeks");
    case TrendStep::Month:
        break;
    }
    if (endsNow) {
        return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 month")
                   : QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 months");
    }
    return one ? QUORBEL_COUNTED_TEXT("TrendReading", "over %1 month")
               : QUORBEL_COUNTED_TEXT("TrendReading", "over %1 months");
}

// Whole years of months, from two on: "over ten years" says at a glance what "over 120 months" makes a grown-up
// work out.
constexpr int monthsInAYear = 12;

bool inWholeYears(TrendStep step, int months)
{
    // 24 and 36 months become years, while 12 and 30 stay months. Starting at two years is what
    // lets yearsPattern do without a singular.
    return step == TrendStep::Month && months >= 2 * monthsInAYear && months % monthsInAYear == 0;
}

TextSource yearsPattern(bool endsNow)
{
    return endsNow ? QUORBEL_COUNTED_TEXT("TrendReading", "over the last %1 years")
                   : QUORBEL_COUNTED_TEXT("TrendReading", "over %1 years");
}

UserText spanWords(const TrendReading& reading)
{
    if (inWholeYears(reading.step, reading.steps)) {
        const int years = reading.steps / monthsInAYear;
        // The count goes in twice: as a word for %1, and as a number that selects the plural form.
        return UserText(yearsPattern(reading.endsNow)).arg(countWord(years)).counting(years);
    }
    return UserText(spanPattern(reading.step, reading.steps == 1, reading.endsNow))
        .arg(countWord(reading.steps))
        .counting(reading.steps);
}

UserText percentText(const facts::Share& share)
{
    // Rounded to a whole percent for display only; the direction was judged on the unrounded
    // shares. A share without a percentage shows as 0.
    return UserText(QUORBEL_TEXT("TrendReading", "%1 %"))
        .arg(UserText::number(std::lround(share.percent().value_or(0))));
}

TextSource readingPattern(TrendDirection direction)
{
    switch (direction) {
    case TrendDirection::Rising:
        return QUORBEL_TEXT("TrendReading", "%1: %2 → %3 right at the first pick %4, getting better");
    case TrendDirection::Falling:
        return QUORBEL_TEXT("TrendReading", "%1: %2 → %3 right at the first pick %4, getting worse");
    case TrendDirection::Steady:
    // readingWords handles too little data before it asks for a pattern, so in practice only a
    // steady line ends here.
    case TrendDirection::TooLittleData:
        break;
    }
    return QUORBEL_TEXT("TrendReading", "%1: %2 → %3 right at the first pick %4, about the same");
}

} // namespace

// The points must run oldest first, since the front and the back are taken as the start and the
// end of the span.
TrendReading readingOf(const TrendLine& line, TrendStep step, std::optional<local_days> today)
{
    TrendReading reading;
    reading.operation = line.operation;
    reading.step = step;
    const std::vector<TrendPoint>& points = line.points;
    // Set before the early return, because the words for too little data quote this count.
    reading.answered = pooled(points, 0, points.size()).answered;
    // A single point has no second end to compare with; the direction keeps its default,
    // TooLittleData.
    if (points.size() < 2) {
        return reading;
    }
    // A third rounded up, so it is at least one point: 3 points give 1, 4 give 2 and 7 give 3.
    // From two points on, the two ends never share a point.
    const std::size_t third = (points.size() + 2) / 3;
    reading.from = pooled(points, 0, third);
    reading.to = pooled(points, points.size() - third, points.size());
    reading.direction = directionOf(reading.from, reading.to);
    reading.steps = stepsBetween(step, points.front(), points.back(), points.size());
    // Without a today this is false, and the words say "over" instead of "over the last".
    reading.endsNow = today && *today >= points.back().firstDay && *today <= points.back().lastDay;
    return reading;
}

UserText readingWords(const TrendReading& reading)
{
    // Has to come first: the shares and the span may be unset here, so only the operation and the
    // number of answers are used.
    if (reading.direction == TrendDirection::TooLittleData) {
        return UserText(
                   reading.answered == 1
                       ? QUORBEL_COUNTED_TEXT("TrendReading", "%1: too little to tell yet (%n question answered)")
                       : QUORBEL_COUNTED_TEXT("TrendReading", "%1: too little to tell yet (%n questions answered)"))
            .arg(operationWordText(reading.operation))
            .counting(reading.answered);
    }
    // The arguments follow the order of the pattern's placeholders: operation, first share, last
    // share, span.
    return UserText(readingPattern(reading.direction))
        .arg(operationWordText(reading.operation))
        .arg(percentText(reading.from))
        .arg(percentText(reading.to))
        .arg(spanWords(reading));
}

std::string readingText(const TrendReading& reading)
{
    return english(readingWords(reading));
}

} // namespace quorbel::progress
