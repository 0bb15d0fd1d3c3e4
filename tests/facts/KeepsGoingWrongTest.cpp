/*
 * Checks which facts count as going wrong again and again, and in what order they are listed. The
 * first test compares summaries filled in by hand, each differing from a common one in what
 * decides that step of the order. The others build whole tables from hand-made sessions and look
 * at the facts chosen, their order and their shares.
 */
#include "facts/KeepsGoingWrong.h"
#include "facts/FactTable.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

using namespace testing;

TEST(KeepsGoingWrong, WorstFirstByStateThenMissesThenShareThenRecency)
{
    FactSummary needs;
    needs.state = FactState::NeedsPractice;
    needs.asked = 4;
    needs.rightAtFirstPick = 2;
    // Eight misses in ten against two in four: worse by misses and by share, yet the milder state
    // puts it behind.
    FactSummary getting = needs;
    getting.state = FactState::GettingThere;
    getting.asked = 10;
    getting.rightAtFirstPick = 2;
    EXPECT_TRUE(worseFirst(needs, getting)) << "the state first, whatever the misses";
    // Three misses in six and two in four are both half right, so only the number of misses can
    // decide.
    FactSummary moreMisses = needs;
    moreMisses.asked = 6;
    moreMisses.rightAtFirstPick = 3;
    EXPECT_TRUE(worseFirst(moreMisses, needs));
    FactSummary lowerShare = needs;
    lowerShare.asked = 2;
    lowerShare.rightAtFirstPick = 0;
    EXPECT_TRUE(worseFirst(lowerShare, needs)) << "two misses both times before two in four";
    EXPECT_FALSE(worseFirst(needs, lowerShare));
    FactSummary sooner = needs;
    sooner.lastAskedAt = 100;
    EXPECT_TRUE(worseFirst(sooner, needs)) << "asked more recently";
    FactSummary otherFact = needs;
    otherFact.fact = times(2, 2);
    EXPECT_TRUE(worseFirst(needs, otherFact)) << "then in the order of facts, so that the order is whole";
    // A summary must not come before itself; std::sort needs such a strict order.
    EXPECT_FALSE(worseFirst(needs, needs));
}

TEST(KeepsGoingWrong, MissedTwiceAndNotKnownWithTheLastFourWeeksAgainstBefore)
{
    const auto end = dayOf(2026, 6, 30);
    // The four weeks count their last day: with 28 days ending on 30 June, 3 June is the first
    // inside and 2 June the last outside.
    const auto old = end - std::chrono::days(recentDays);        // just before the four weeks
    const auto recent = end - std::chrono::days(recentDays - 1); // their first day
    const FactTable table = tableOf({
        {old,
         {wrong(times(4, 7)), wrong(times(7, 9)), wrong(times(6, 6)), wrong(times(6, 6)), wrong(times(3, 3)),
          wrong(times(2, 9))}},
        {recent, {wrong(times(4, 7)), wrong(times(7, 9)), right(times(6, 6)), right(times(2, 9))}},
        {end, {wrong(times(4, 7)), right(times(7, 9)), right(times(6, 6)), right(times(2, 9)), right(times(8, 8))}},
        {end, {right(times(6, 6)), wrong(times(8, 8))}},
    });
    const std::vector<TroubleFact> trouble = keepsGoingWrong(table, {}, end);
    // 4 × 7 missed three times in three, 7 × 9 twice in three: both need practice. 6 × 6 was missed twice too, but
    // is known by now; 3 × 3, 2 × 9 and 8 × 8 were missed once.
    EXPECT_EQ(factsOf(trouble), (std::vector<Fact>{times(4, 7), times(7, 9)}));
    ASSERT_EQ(trouble.size(), 2u);
    EXPECT_EQ(trouble[0].summary.state, FactState::NeedsPractice);
    // A Share here is the times asked, then the times right at the first pick. 7 × 9 below was
    // missed on the first recent day and right on the last, hence 2 and 1.
    EXPECT_EQ(trouble[0].lastFourWeeks, (Share{2, 0}));
    EXPECT_EQ(trouble[0].before, (Share{1, 0}));
    EXPECT_EQ(trouble[1].lastFourWeeks, (Share{2, 1}));
    EXPECT_EQ(trouble[1].before, (Share{1, 0}));
}

TEST(KeepsGoingWrong, TheFactsNeedingPracticeMostAreTheFirstOfThem)
{
    // A pass counts as a miss, which brings 3 × 3 level with 4 × 7. 7 × 9, missed the one time it
    // was asked, needs practice too but comes after them.
    const FactTable table =
        tableOf({{dayOf(2026, 3, 2),
                  {wrong(times(4, 7)), wrong(times(4, 7)), wrong(times(7, 9)), passed(times(3, 3)), wrong(times(3, 3)),
                   right(times(2, 2)), wrong(times(5, 5)), right(times(5, 5))}}});
    EXPECT_EQ(factsNeedingPractice(table, {}, 2).size(), 2u);
    EXPECT_EQ(factsOf(factsNeedingPractice(table, {})), (std::vector<Fact>{times(3, 3), times(4, 7), times(7, 9)}))
        << "3 × 3 and 4 × 7 both missed twice in two, the smaller fact first; 5 × 5 is getting there";
}

} // namespace
} // namespace quorbel::facts
