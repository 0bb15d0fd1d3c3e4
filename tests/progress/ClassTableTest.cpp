/*
 * Turns the days of a filter into a period, and works out from a hand-made fact table what each
 * child did in it and in the period of equal length just before. The class tests build the same
 * table with `handMadeClass`, pass it with a period from `periodOf` to `classTable`, and compare
 * rows with figures that can be added up by hand from the listed sessions. One fixed day serves as
 * today throughout, so no result depends on the clock. A change to a listed session moves the
 * figures of several tests at once, the class's own row included.
 */
#include "progress/logic/ClassTable.h"
#include "progress/logic/Period.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

using namespace facts::testing;
using facts::Share;
using std::chrono::days;

// An empty `first` or `last` is an end the filter leaves open.
struct PeriodCase {
    const char* name;
    std::optional<std::chrono::local_days> first;
    std::optional<std::chrono::local_days> last;
    Period expected;

    friend void PrintTo(const PeriodCase& row, std::ostream* out) { *out << row.name; }
};

class PeriodOfFilter : public ::testing::TestWithParam<PeriodCase> {};

const auto today = dayOf(2026, 3, 31);

TEST_P(PeriodOfFilter, TheFilterDaysOrFourWeeks)
{
    const PeriodCase& row = GetParam();
    const Period period = periodOf(row.first, row.last, today);
    EXPECT_EQ(period, row.expected);
    // Checked for every row: the period before has as many days and ends on the day before this
    // one starts, so the two neither overlap nor leave a gap.
    const Period before = periodBefore(period);
    EXPECT_EQ(before.days(), period.days());
    EXPECT_EQ(before.last, period.first - days(1));
}

// Both ends count, so four weeks ending on 31 March start on the 4th (31 - 28 + 1). With a last
// day alone the four weeks end there: 28 February gives 1 to 28 February. With a first day alone
// the period runs on to today, whatever its length.
INSTANTIATE_TEST_SUITE_P(
    Filters, PeriodOfFilter,
    ::testing::Values(PeriodCase{"None", std::nullopt, std::nullopt, {dayOf(2026, 3, 4), today}},
                      PeriodCase{
                          "Both", dayOf(2026, 1, 1), dayOf(2026, 1, 31), {dayOf(2026, 1, 1), dayOf(2026, 1, 31)}},
                      PeriodCase{"FirstOnly", dayOf(2026, 3, 20), std::nullopt, {dayOf(2026, 3, 20), today}},
                      PeriodCase{"LastOnly", std::nullopt, dayOf(2026, 2, 28), {dayOf(2026, 2, 1), dayOf(2026, 2, 28)}},
                      PeriodCase{"OneDay", today, today, {today, today}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Period, TheOneBeforeHasTheSameLengthJustBefore)
{
    // 4 to 31 March is 28 days. Going back from 3 March, 3 days fall in March and 25 in February,
    // which gives 4 February.
    EXPECT_EQ(periodBefore({dayOf(2026, 3, 4), today}), (Period{dayOf(2026, 2, 4), dayOf(2026, 3, 3)}));
    EXPECT_EQ(periodBefore({today, today}), (Period{today - days(1), today - days(1)}));
}

// `count` must not be negative: the cast would turn it into a huge size.
std::vector<Asking> repeated(int count, Asking asking)
{
    return std::vector<Asking>(static_cast<std::size_t>(count), asking);
}

// Keeps the order of the parts, which is the order of asking within a session. The hand-made class
// needs this to leave Ana's unanswered question at the end.
std::vector<Asking> joined(std::initializer_list<std::vector<Asking>> parts)
{
    std::vector<Asking> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

constexpr facts::Fact sevenEights = times(7, 8);
constexpr facts::Fact sixSevens = times(6, 7);
constexpr facts::Fact threeFours = times(3, 4);
constexpr facts::Fact nineSixes = times(9, 6);

// The default period is 2026-03-04 to 03-31, the one before 02-04 to 03-03.
facts::FactTable handMadeClass()
{
    return tableOf({
        // Ana: 5 of 10 before; 16 of 20 in the period, with a question left unanswered at the end.
        {dayOf(2026, 2, 20), joined({repeated(5, right(plus(1, 1))), repeated(5, wrong(plus(1, 2)))}), "Ana", 17,
         500000},
        {dayOf(2026, 3, 10), joined({{wrong(sevenEights), wrong(sixSevens)}, repeated(8, right(plus(2, 2)))}), "Ana",
         17, 600000},
        {dayOf(2026, 3, 20),
         joined({{wrong(sevenEights), passed(threeFours)}, repeated(8, right(plus(2, 2))), {unanswered(times(9, 9))}}),
         "Ana", 17, 700000},
        // Ben: all right before, nothing in the period.
        {dayOf(2026, 3, 1), repeated(10, right(plus(5, 5))), "Ben", 17, 400000},
        // Cy: three of four today, and yesterday a session left on its first question.
        {dayOf(2026, 3, 30), {unanswered(times(5, 5))}, "Cy", 17, 20000},
        {today, joined({{wrong(sevenEights)}, repeated(3, right(times(2, 3)))}), "Cy", 17, 300000},
        // Dee: only a session left on its first question.
        {dayOf(2026, 3, 15), {unanswered(plus(1, 1))}, "Dee", 17, 15000},
        // Eve: one fact missed four times.
        {dayOf(2026, 3, 16), repeated(4, wrong(nineSixes)), "Eve", 17, 100000},
    });
}

TEST(ClassTable, ARowAChildWithThisPeriodAgainstTheOneBefore)
{
    const facts::FactTable table = handMadeClass();
    const ClassTable result = classTable(table, periodOf(std::nullopt, std::nullopt, today));
    // Ben and Dee have rows too, though neither has a counted question in the period.
    ASSERT_EQ(result.children.size(), 5u);

    const ClassRow& ana = result.children[0];
    EXPECT_EQ(ana.child, "Ana");
    EXPECT_EQ(ana.sessions, 2);
    EXPECT_EQ(ana.questions(), 20) << "the question left on screen is not one";
    // Asked first, then right: 8 of 10 on 10 March and 8 of 10 on the 20th, where the passed
    // question counts as asked but not right.
    EXPECT_EQ(ana.share, (Share{20, 16}));
    EXPECT_EQ(ana.percent(), 80.0);
    EXPECT_EQ(ana.shareBefore, (Share{10, 5}));
    // In percentage points: 80 less the 50 of the period before.
    EXPECT_EQ(ana.change(), 30.0);
    EXPECT_EQ(ana.practisedMs, 1300000);
    EXPECT_EQ(factsOf(ana.needingPractice), (std::vector<facts::Fact>{sevenEights, threeFours, sixSevens}))
        << "7 × 8 missed twice; then 3 × 4 passed more recently than 6 × 7 was missed; 1 + 2 was missed before";
    // Asked twice and missed both times; the last number counts the children who missed it, here
    // Ana alone.
    EXPECT_EQ(ana.needingPractice[0], (NeedingFact{sevenEights, 2, 2, 1}));

    const ClassRow& ben = result.children[1];
    EXPECT_EQ(ben.child, "Ben");
    EXPECT_EQ(ben.sessions, 0);
    EXPECT_EQ(ben.questions(), 0);
    // With no questions there is no percentage at all, which keeps a child who didn't practise
    // apart from one who got everything wrong.
    EXPECT_EQ(ben.percent(), std::nullopt);
    EXPECT_EQ(ben.shareBefore, (Share{10, 10}));
    EXPECT_EQ(ben.change(), std::nullopt) << "nothing this period to compare";
    EXPECT_EQ(ben.practisedMs, 0);
    EXPECT_TRUE(ben.needingPractice.empty());

    const ClassRow& cy = result.children[2];
    EXPECT_EQ(cy.sessions, 1) << "a session left on its first question is none";
    EXPECT_EQ(cy.share, (Share{4, 3}));
    EXPECT_EQ(cy.change(), std::nullopt) << "nothing before to compare";
    // The 20 seconds of the session left on its first question are not added.
    EXPECT_EQ(cy.practisedMs, 300000);

    const ClassRow& dee = result.children[3];
    EXPECT_EQ(dee.sessions, 0);
    EXPECT_EQ(dee.percent(), std::nullopt) << "counts nothing, not 0 %";
    EXPECT_EQ(dee.practisedMs, 0);
}

TEST(ClassTable, TheClassTogether)
{
    const facts::FactTable table = handMadeClass();
    const ClassTable result = classTable(table, periodOf(std::nullopt, std::nullopt, today));
    EXPECT_EQ(result.period, (Period{dayOf(2026, 3, 4), today}));
    EXPECT_EQ(result.before, (Period{dayOf(2026, 2, 4), dayOf(2026, 3, 3)}));
    const ClassRow& together = result.together;
    EXPECT_EQ(together.child, "");
    // Ana's 2, Cy's 1 and Eve's 1.
    EXPECT_EQ(together.sessions, 4);
    // Questions are added up over the children: 20 + 4 + 4 asked and 16 + 3 + 0 right.
    EXPECT_EQ(together.share, (Share{28, 19}));
    EXPECT_EQ(together.shareBefore, (Share{20, 15}));
    // The change compares the pooled shares, about 67.9 % against 75 %, and is not a mean of the
    // children's own changes: Ana alone has one, and it is a rise of 30.
    EXPECT_NEAR(*together.change(), 100.0 * 19 / 28 - 75.0, 1e-9);
    EXPECT_EQ(together.practisedMs, 1700000);
    // Four facts were missed or passed in the period, and the row keeps three. 6 × 7 drops out: it
    // ties with 3 × 4 on children and misses but was asked less recently.
    ASSERT_EQ(together.needingPractice.size(), 3u);
    EXPECT_EQ(together.needingPractice[0], (NeedingFact{sevenEights, 3, 3, 2})) << "in two children's facts";
    EXPECT_EQ(factsOf(together.needingPractice), (std::vector<facts::Fact>{sevenEights, nineSixes, threeFours}))
        << "in the most children's first; then by misses, 9 × 6 missed four times by one child";
}

TEST(ClassTable, FollowsThePeriodAndTheOperations)
{
    const facts::FactTable table = handMadeClass();
    // 1 February to 3 March is 31 days, so the period before is the whole of January.
    const ClassTable february = classTable(table, periodOf(dayOf(2026, 2, 1), dayOf(2026, 3, 3), today));
    EXPECT_EQ(february.children[0].share, (Share{10, 5}));
    EXPECT_EQ(february.children[0].shareBefore, Share{}) << "March is in neither period";
    EXPECT_EQ(february.children[0].sessions, 1);
    EXPECT_EQ(factsOf(february.children[0].needingPractice), (std::vector<facts::Fact>{plus(1, 2)}));
    EXPECT_EQ(february.children[1].sessions, 1);
    EXPECT_EQ(february.before, (Period{dayOf(2026, 1, 1), dayOf(2026, 1, 31)}));

    const ClassTable multiplication = classTable(table, periodOf(std::nullopt, std::nullopt, today),
                                                 facts::OperationSet::only(Operation::Multiplication));
    const ClassRow& ana = multiplication.children[0];
    EXPECT_EQ(ana.sessions, 2);
    // 7 × 8 twice, 6 × 7 and 3 × 4, none of them right. The additions are left out and 9 × 9 was
    // never answered, while both sessions still count because each has a multiplication.
    EXPECT_EQ(ana.share, (Share{4, 0}));
    EXPECT_EQ(ana.shareBefore, Share{}) << "no multiplication before";
    EXPECT_EQ(ana.change(), std::nullopt);
    EXPECT_EQ(multiplication.children[1].shareBefore, Share{});
}

} // namespace
} // namespace quorbel::progress
