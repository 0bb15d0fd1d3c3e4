/*
 * Checks how recorded answers become a trend and how a trend becomes a sentence. The `Trend` tests
 * build a small fact table by hand, pass it through `trendOf` and compare the step, the points and
 * the smoothed shares of a line. The `TrendWords` cases skip the table: they build a `TrendLine`
 * directly and pass it through `readingOf` and `readingText`, so a failure there lies in the
 * reading and not in the counting. A `Share` is written as questions answered, then questions
 * right.
 */
#include "progress/logic/TrendReading.h"
#include "progress/logic/TrendSeries.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

using namespace facts::testing;
using facts::FactQuery;
using facts::Share;
using std::chrono::days;
using std::chrono::local_days;

// `answered` questions of 7 × 8, `rightOnes` of them right at the first pick (in 4 s; the wrong ones in 6 s).
std::vector<Asking> multiplications(int answered, int rightOnes)
{
    // The right answers come first and the wrong ones after them: (10, 7) gives seven askings of 4
    // s, then three of 6 s. The two times differ so that a mean time shows how many of each were
    // counted.
    std::vector<Asking> askings;
    for (int i = 0; i < answered; ++i) {
        askings.push_back(i < rightOnes ? right(times(7, 8), 4000) : wrong(times(7, 8), 6000));
    }
    return askings;
}

std::vector<Asking> with(std::vector<Asking> askings, Asking more)
{
    // `askings` is this function's own copy, so it can be extended and handed back without
    // touching the caller's list.
    askings.push_back(more);
    return askings;
}

struct StepCase {
    int spanDays;
    TrendStep expected;

    // GoogleTest finds this by argument-dependent lookup and uses it to name the row in its
    // output; without it the struct would be printed as raw bytes.
    friend void PrintTo(const StepCase& row, std::ostream* out) { *out << row.spanDays << " days"; }
};

class StepForSpan : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepForSpan, ByTheDaysFromFirstToLast)
{
    // Both ends count, hence the minus one: a span of 1 day has the same first and last day, and a
    // span of 2 days ends on the day after the first.
    const local_days first = dayOf(2026, 1, 5);
    EXPECT_EQ(stepForSpan(first, first + days(GetParam().spanDays - 1)), GetParam().expected)
        << GetParam().spanDays << " days";
}

// Each limit is tried on its last day and on the day after, so moving `dailyUpToDays` or
// `weeklyUpToDays` keeps the cases valid, while an off-by-one in the comparison fails one of them.
INSTANTIATE_TEST_SUITE_P(Spans, StepForSpan,
                         ::testing::Values(StepCase{1, TrendStep::Session}, StepCase{2, TrendStep::Day},
                                           StepCase{dailyUpToDays, TrendStep::Day},
                                           StepCase{dailyUpToDays + 1, TrendStep::Week},
                                           StepCase{weeklyUpToDays, TrendStep::Week},
                                           StepCase{weeklyUpToDays + 1, TrendStep::Month}));

std::vector<Share> sharesOf(const TrendLine& line)
{
    std::vector<Share> shares;
    for (const TrendPoint& point : line.points) {
        shares.push_back(point.share);
    }
    return shares;
}

std::vector<Share> smoothedOf(const TrendLine& line)
{
    std::vector<Share> shares;
    for (const TrendPoint& point : line.points) {
        shares.push_back(point.smoothedShare);
    }
    return shares;
}

// 2 March 2026 is a Monday and 8 March a Sunday, so the first two rows share a week: 10 + 10
// answered, 5 + 7 right. The week from 16 to 22 March has no row, and the row of 30 March has no
// answer, so it must not move the last day past the 25th.
TEST(Trend, ByWeekFromMondayToSundaySmoothedOverNeighbours)
{
    const facts::FactTable table = tableOf({
        {dayOf(2026, 3, 2), with(multiplications(10, 5), right(plus(2, 2))), "Ana", 9},
        {dayOf(2026, 3, 8), multiplications(10, 7)},
        {dayOf(2026, 3, 9), multiplications(20, 10)},
        {dayOf(2026, 3, 25), multiplications(10, 9)},
        {dayOf(2026, 3, 30), {unanswered(times(7, 8))}}, // left on its first question: nothing
    });
    // The addition that Ana answered on 2 March is left out by this filter; with it the first
    // point would hold 21 questions.
    const Trend trend = trendOf(table, FactQuery().ofOperations(facts::OperationSet::only(Operation::Multiplication)));
    EXPECT_EQ(trend.step, TrendStep::Week) << "24 days from the first answer to the last";
    EXPECT_EQ(trend.firstDay, dayOf(2026, 3, 2));
    EXPECT_EQ(trend.lastDay, dayOf(2026, 3, 25));
    ASSERT_EQ(trend.lines.size(), 1u) << "only the operations asked for";
    const TrendLine& line = trend.lines[0];
    EXPECT_EQ(line.operation, Operation::Multiplication);
    EXPECT_EQ(sharesOf(line), (std::vector<Share>{{20, 12}, {20, 10}, {10, 9}})) << "the empty week has no point";
    ASSERT_EQ(line.points.size(), 3u);
    EXPECT_EQ(line.points[0].firstDay, dayOf(2026, 3, 2));
    EXPECT_EQ(line.points[0].lastDay, dayOf(2026, 3, 8));
    EXPECT_EQ(line.points[2].firstDay, dayOf(2026, 3, 23));
    EXPECT_EQ(line.points[0].percent, 60.0);
    // A smoothed share adds up the point and its neighbours in the list: 20 + 20 = 40, then 20 +
    // 20 + 10 = 50, then 20 + 10 = 30. The last point takes in the week of 9 March although an
    // empty week lies between them.
    EXPECT_EQ(smoothedOf(line), (std::vector<Share>{{40, 22}, {50, 31}, {30, 19}}));
    EXPECT_EQ(line.points[1].smoothedPercent, 62.0);
    // The week has 12 right answers at 4 s and 8 wrong ones at 6 s, so the wrong ones count in the
    // mean too: 96 / 20 = 4.8 s.
    EXPECT_EQ(line.points[0].meanSecondsToFirstPick, (12 * 4.0 + 8 * 6.0) / 20);
}

// The rows on 1 and 31 October check both edges of a calendar month: they fall into one point, 5 +
// 6 = 11 right of 20. The months without practice, November to February, get no point.
TEST(Trend, ByMonthOverALongerSpan)
{
    const facts::FactTable table = tableOf({
        {dayOf(2025, 9, 15), multiplications(10, 4)},
        {dayOf(2025, 10, 1), multiplications(10, 5)},
        {dayOf(2025, 10, 31), multiplications(10, 6)},
        {dayOf(2026, 3, 31), multiplications(10, 9)},
    });
    const Trend trend = trendOf(table, FactQuery());
    EXPECT_EQ(trend.step, TrendStep::Month);
    ASSERT_EQ(trend.lines.size(), 4u);
    // With no operation asked for there is a line for each of the four, empty or not, and
    // multiplication stands at index 2.
    const TrendLine& line = trend.lines[2];
    EXPECT_TRUE(trend.lines[0].points.empty()) << "no addition asked";
    EXPECT_EQ(sharesOf(line), (std::vector<Share>{{10, 4}, {20, 11}, {10, 9}}));
    EXPECT_EQ(line.points[1].firstDay, dayOf(2025, 10, 1));
    EXPECT_EQ(line.points[1].lastDay, dayOf(2025, 10, 31));
    EXPECT_EQ(line.points[2].lastDay, dayOf(2026, 3, 31));
}

// The answers lie eight days apart counting both ends, but the filter covers a year, and its days
// decide the step: both rows merge into one point for March. A step passed as the third argument
// overrides that choice and splits them again.
TEST(Trend, TheFilterDaysSetTheSpanAndTheStepCanBeChosen)
{
    const facts::FactTable table = tableOf({
        {dayOf(2026, 3, 2), multiplications(10, 5)},
        {dayOf(2026, 3, 9), multiplications(10, 6)},
    });
    const FactQuery year = FactQuery().from(dayOf(2025, 4, 1)).until(dayOf(2026, 3, 31));
    EXPECT_EQ(trendOf(table, year).step, TrendStep::Month);
    EXPECT_EQ(sharesOf(trendOf(table, year).lines[2]), (std::vector<Share>{{20, 11}}));
    EXPECT_EQ(sharesOf(trendOf(table, year, TrendStep::Day).lines[2]), (std::vector<Share>{{10, 5}, {10, 6}}));
}

// One day of answers is shown session by session. Smoothing works on sessions as on weeks: 10 + 10
// answered with 2 + 6 right gives 8 of 20, which is 40 %. The last check drops the child filter
// and forces weeks, so Ben's ten join in: 2 + 6 + 16 + 10 = 34 right of 50.
TEST(Trend, OneDayBySessionWithTheTimeOfEach)
{
    const facts::FactTable table = tableOf({
        {dayOf(2026, 3, 2), multiplications(10, 2), "Ana", 9},
        {dayOf(2026, 3, 2), multiplications(10, 6), "Ana", 13},
        {dayOf(2026, 3, 2), multiplications(20, 16), "Ana", 17},
        {dayOf(2026, 3, 2), multiplications(10, 10), "Ben", 18},
    });
    const Trend trend = trendOf(table, FactQuery().ofChild(table.childNamed("Ana")));
    EXPECT_EQ(trend.step, TrendStep::Session);
    const TrendLine& line = trend.lines[2];
    ASSERT_EQ(line.points.size(), 3u) << "Ben's session is not Ana's";
    EXPECT_EQ(line.points[0].at, startOf({dayOf(2026, 3, 2), {}, "Ana", 9}));
    EXPECT_EQ(line.points[2].at, startOf({dayOf(2026, 3, 2), {}, "Ana", 17}));
    EXPECT_EQ(smoothedOf(line), (std::vector<Share>{{20, 8}, {40, 24}, {30, 22}}));
    EXPECT_EQ(line.points[0].smoothedPercent, 40.0);
    EXPECT_EQ(sharesOf(trendOf(table, FactQuery(), TrendStep::Week).lines[2]), (std::vector<Share>{{50, 34}}));
}

// The unanswered session of 2 March must not become the first day: if it did, the span would be
// two days and the step would be `Day`. The unanswered ninth question of 3 March must not turn 8
// of 8 into 8 of 9.
TEST(Trend, ASessionLeftOnItsFirstQuestionCountsNothingAndEightOfEightStays)
{
    const facts::FactTable table = tableOf({
        {dayOf(2026, 3, 2), {unanswered(times(7, 8))}},
        {dayOf(2026, 3, 3), with(multiplications(8, 8), unanswered(times(6, 7)))},
    });
    const Trend trend = trendOf(table, FactQuery());
    EXPECT_EQ(trend.firstDay, dayOf(2026, 3, 3));
    EXPECT_EQ(trend.step, TrendStep::Session);
    EXPECT_EQ(sharesOf(trend.lines[2]), (std::vector<Share>{{8, 8}}));
    EXPECT_EQ(trend.lines[2].points[0].percent, 100.0);
}

// A line of monthly points from March, each of `answered` questions with the given percentages right.
TrendLine monthlyLine(std::initializer_list<int> percents, int answered)
{
    TrendLine line{Operation::Multiplication, {}};
    local_days month = dayOf(2026, 3, 1);
    for (const int percent : percents) {
        TrendPoint point;
        point.firstDay = month;
        const std::chrono::year_month_day date(month);
        point.lastDay = local_days(date.year() / date.month() / std::chrono::last);
        // Whole-number division rounds down: 19 questions at 50 % give 9 right, and 200 at 54 %
        // give 108.
        point.share = {answered, answered * percent / 100};
        line.points.push_back(point);
        month = point.lastDay + days(1);
    }
    return line;
}

// `today` decides the wording of the period: "the last three months" is expected when it falls
// within the last point's days, and "three months" when it lies outside them or is not given.
struct ReadingCase {
    const char* name;
    TrendLine line;
    TrendStep step;
    std::optional<local_days> today;
    TrendDirection direction;
    std::string text;

    friend void PrintTo(const ReadingCase& row, std::ostream* out) { *out << row.name; }
};

class TrendWords : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(TrendWords, AGrownUpsReading)
{
    const ReadingCase& row = GetParam();
    const TrendReading reading = readingOf(row.line, row.step, row.today);
    EXPECT_EQ(reading.direction, row.direction);
    EXPECT_EQ(readingText(reading), row.text);
}

// `months` monthly points from March 2026, the first third at 50 %, the rest at 80 %.
TrendLine monthsLine(int months)
{
    TrendLine line{Operation::Multiplication, {}};
    local_days month = dayOf(2026, 3, 1);
    for (int i = 0; i < months; ++i) {
        TrendPoint point;
        point.firstDay = month;
        const std::chrono::year_month_day date(month);
        point.lastDay = local_days(date.year() / date.month() / std::chrono::last);
        // Adding 2 before dividing rounds the third up, as the reading does with its ends: 120
        // months give 40 at 50 %, and 30 months give 10. Both ends of the reading then hold a
        // single percentage.
        point.share = {100, i < (months + 2) / 3 ? 50 : 80};
        line.points.push_back(point);
        month = point.lastDay + days(1);
    }
    return line;
}

TrendLine weeklyLine()
{
    TrendLine line{Operation::Division, {}};
    for (int week = 0; week < 5; ++week) {
        TrendPoint point;
        point.firstDay = dayOf(2026, 3, 2) + days(7 * week);
        point.lastDay = point.firstDay + days(6);
        point.share = {100, 50 + 10 * week};
        line.points.push_back(point);
    }
    // This removes the 70 % week and leaves 50, 60, 80 and 90. A third of four points, rounded up,
    // is two, so the reading goes from 55 % to 85 %. The period still counts five weeks, from the
    // first point to the last.
    line.points.erase(line.points.begin() + 2); // a week without practice
    return line;
}

TrendLine sessionLine(int sessions)
{
    TrendLine line{Operation::Addition, {}};
    for (int i = 0; i < sessions; ++i) {
        TrendPoint point;
        point.firstDay = point.lastDay = dayOf(2026, 3, 2);
        point.share = {50, 25};
        line.points.push_back(point);
    }
    return line;
}

const auto inMay = dayOf(2026, 5, 20);

// A direction needs both a large enough change and enough answers: 60 % to 64 % is steady even
// with 1000 questions a point, and 50 % to 70 % is steady with 20. Seven points are compared by
// their first three and last three, (10 + 30 + 50) / 3 = 30 and (50 + 70 + 90) / 3 = 70. Whole
// years are named from two years on, so 12 and 30 months stay months.
INSTANTIATE_TEST_SUITE_P(
    Lines, TrendWords,
    ::testing::Values(
        ReadingCase{"Rising", monthlyLine({54, 60, 66}, 200), TrendStep::Month, inMay, TrendDirection::Rising,
                    "multiplication: 54 % \u2192 66 % right at the first pick over the last three months, getting "
                    "better"},
        ReadingCase{"FallingNotUpToToday", monthlyLine({66, 60, 54}, 200), TrendStep::Month, dayOf(2026, 6, 1),
                    TrendDirection::Falling,
                    "multiplication: 66 % \u2192 54 % right at the first pick over three months, getting worse"},
        ReadingCase{"SteadyUnderFivePoints", monthlyLine({60, 70, 64}, 1000), TrendStep::Month, std::nullopt,
                    TrendDirection::Steady,
                    "multiplication: 60 % \u2192 64 % right at the first pick over three months, about the same"},
        ReadingCase{"ALargeChangeThatChanceCouldMake", monthlyLine({50, 70}, 20), TrendStep::Month, std::nullopt,
                    TrendDirection::Steady,
                    "multiplication: 50 % \u2192 70 % right at the first pick over two months, about the same"},
        ReadingCase{"ThirdsOfThePoints", monthlyLine({10, 30, 50, 50, 50, 70, 90}, 100), TrendStep::Month, inMay,
                    TrendDirection::Rising,
                    "multiplication: 30 % \u2192 70 % right at the first pick over seven months, getting better"},
        ReadingCase{"TenYearsOfMonths", monthsLine(120), TrendStep::Month, std::nullopt, TrendDirection::Rising,
                    "multiplication: 50 % \u2192 80 % right at the first pick over ten years, getting better"},
        ReadingCase{"TwoYearsUpToToday", monthsLine(24), TrendStep::Month, dayOf(2028, 2, 10), TrendDirection::Rising,
                    "multiplication: 50 % \u2192 80 % right at the first pick over the last two years, getting "
                    "better"},
        ReadingCase{"MonthsNotWholeYears", monthsLine(30), TrendStep::Month, std::nullopt, TrendDirection::Rising,
                    "multiplication: 50 % \u2192 80 % right at the first pick over 30 months, getting better"},
        ReadingCase{"OneYearInMonths", monthsLine(12), TrendStep::Month, std::nullopt, TrendDirection::Rising,
                    "multiplication: 50 % \u2192 80 % right at the first pick over twelve months, getting better"},
        ReadingCase{"WeeksWithAGap", weeklyLine(), TrendStep::Week, dayOf(2026, 4, 2), TrendDirection::Rising,
                    "division: 55 % \u2192 85 % right at the first pick over the last five weeks, getting better"},
        ReadingCase{"Sessions", sessionLine(3), TrendStep::Session, std::nullopt, TrendDirection::Steady,
                    "addition: 50 % \u2192 50 % right at the first pick over three sessions, about the same"},
        ReadingCase{"OnePoint", monthlyLine({54}, 200), TrendStep::Month, inMay, TrendDirection::TooLittleData,
                    "multiplication: too little to tell yet (200 questions answered)"},
        ReadingCase{"TooFewAnswersAtOneEnd", monthlyLine({50, 90}, answersForATrend - 1), TrendStep::Month, inMay,
                    TrendDirection::TooLittleData, "multiplication: too little to tell yet (38 questions answered)"},
        ReadingCase{"NoPoints", TrendLine{Operation::Subtraction, {}}, TrendStep::Week, inMay,
                    TrendDirection::TooLittleData, "subtraction: too little to tell yet (0 questions answered)"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace quorbel::progress
