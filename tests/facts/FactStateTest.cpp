/*
 * Checks the rule that turns a fact's askings into a state such as known or needs practice. Most
 * cases are rows of a table: `summaryOfSevenEights` spreads a row's askings over one session a
 * day, builds a fact table and picks out the summary of 7 × 8, and `FactStateRule` compares its
 * state, counts and recent marks with the row. Two tests beside the table cover askings within a
 * single session and the rule's wording.
 */
#include "facts/FactState.h"
#include "facts/FactSummary.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

using namespace testing;
using Mark = AttemptMark;

constexpr Fact fact = times(7, 8);
// The least time that is too slow: a pick at exactly `knownWithinMs` still counts as in time, as
// one of the rows checks.
constexpr std::int64_t slow = knownWithinMs + 1;

// `asked` and `right` count the whole history, while `recent` holds at most the last five marks,
// oldest first. Askings left unanswered appear in none of them.
struct StateCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    std::vector<Asking> askings; // of 7 × 8, a session a day, in this order
    FactState expected;
    int asked;
    int right;
    std::vector<Mark> recent;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }
};

// 7 × 8 as a table of one child's sessions shows it; a fact with no attempt is not in the table at all.
FactSummary summaryOfSevenEights(const std::vector<Asking>& askings)
{
    std::vector<HandMadeSession> sessions;
    for (std::size_t i = 0; i < askings.size(); ++i) {
        // Another fact in each session, so that the sessions are there whatever happens to 7 × 8.
        sessions.push_back({dayOf(2026, 3, 1) + std::chrono::days(i), {right(times(2, 3)), askings[i]}});
    }
    const FactTable table = tableOf(sessions);
    const std::vector<FactSummary> summaries = factSummaries(table, {});
    for (const FactSummary& summary : summaries) {
        if (summary.fact == fact) {
            return summary;
        }
    }
    // The rows with no attempt at 7 × 8 end here, so what they check is that a default
    // `FactSummary` has state `NotYetSeen`, zero counts and no marks. A change to those defaults
    // shows up in these rows.
    FactSummary none;
    none.fact = fact;
    return none;
}

class FactStateRule : public ::testing::TestWithParam<StateCase> {};

TEST_P(FactStateRule, FromTheLastAskings)
{
    const StateCase& row = GetParam();
    const FactSummary summary = summaryOfSevenEights(row.askings);
    // Compared by name, so that a mismatch is reported in words.
    EXPECT_EQ(stateName(summary.state), stateName(row.expected));
    EXPECT_EQ(summary.asked, row.asked);
    EXPECT_EQ(summary.rightAtFirstPick, row.right);
    EXPECT_EQ(std::vector<Mark>(summary.recent.marks().begin(), summary.recent.marks().end()), row.recent);
}

// Given no time of its own, this asking is within the limit: the rows expect `RightInTime` for it.
const Asking ok = right(fact);

// The rows pin these boundaries: known takes three right in time as the latest three marks; a miss
// as the latest mark, or misses in more than half of the recent ones, means needs practice; other
// attempted facts are getting there. So 1 miss of 2 is getting there, but 2 of 3 or 3 of 5 needs
// practice. In `OnlyTheLastFiveCount`, 6 of 10 askings were missed, yet the five opening misses
// have dropped out, leaving 1 miss of 5. That miss is among the latest three, so the fact is not
// known either.
INSTANTIATE_TEST_SUITE_P(
    Histories, FactStateRule,
    ::testing::Values(
        StateCase{"NeverAsked", {}, FactState::NotYetSeen, 0, 0, {}},
        StateCase{"OnlyLeftOnScreen", {unanswered(fact)}, FactState::NotYetSeen, 0, 0, {}},
        StateCase{"ThreeRightInTime",
                  {ok, ok, ok},
                  FactState::Known,
                  3,
                  3,
                  {Mark::RightInTime, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"ThreeRightTheLastAtTheLimit",
                  {ok, ok, right(fact, knownWithinMs)},
                  FactState::Known,
                  3,
                  3,
                  {Mark::RightInTime, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"ThreeRightButOneTooSlow",
                  {ok, right(fact, slow), ok},
                  FactState::GettingThere,
                  3,
                  3,
                  {Mark::RightInTime, Mark::RightSlowly, Mark::RightInTime}},
        StateCase{"TwoRightOnly", {ok, ok}, FactState::GettingThere, 2, 2, {Mark::RightInTime, Mark::RightInTime}},
        StateCase{"WrongThenThreeRight",
                  {wrong(fact), ok, ok, ok},
                  FactState::Known,
                  4,
                  3,
                  {Mark::Wrong, Mark::RightInTime, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"KnownThenWrong",
                  {ok, ok, ok, wrong(fact)},
                  FactState::NeedsPractice,
                  4,
                  3,
                  {Mark::RightInTime, Mark::RightInTime, Mark::RightInTime, Mark::Wrong}},
        StateCase{"PassedWithoutAPickLast",
                  {ok, ok, passed(fact)},
                  FactState::NeedsPractice,
                  3,
                  2,
                  {Mark::RightInTime, Mark::RightInTime, Mark::Passed}},
        StateCase{"LeftUnansweredAfterKnownIsNoMiss",
                  {ok, ok, ok, unanswered(fact)},
                  FactState::Known,
                  3,
                  3,
                  {Mark::RightInTime, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"LeftUnansweredBetweenRightOnes",
                  {ok, ok, unanswered(fact), ok},
                  FactState::Known,
                  3,
                  3,
                  {Mark::RightInTime, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"MostOfTheRecentMissedThoughTheLastRight",
                  {wrong(fact), wrong(fact), ok},
                  FactState::NeedsPractice,
                  3,
                  1,
                  {Mark::Wrong, Mark::Wrong, Mark::RightInTime}},
        StateCase{
            "HalfMissedIsNotMost", {wrong(fact), ok}, FactState::GettingThere, 2, 1, {Mark::Wrong, Mark::RightInTime}},
        StateCase{"ThreeOfTheLastFiveMissed",
                  {wrong(fact), passed(fact), wrong(fact), ok, right(fact, slow)},
                  FactState::NeedsPractice,
                  5,
                  2,
                  {Mark::Wrong, Mark::Passed, Mark::Wrong, Mark::RightInTime, Mark::RightSlowly}},
        StateCase{"OnlyTheLastFiveCount",
                  {wrong(fact), wrong(fact), wrong(fact), wrong(fact), wrong(fact), ok, ok, wrong(fact), ok, ok},
                  FactState::GettingThere,
                  10,
                  4,
                  {Mark::RightInTime, Mark::RightInTime, Mark::Wrong, Mark::RightInTime, Mark::RightInTime}},
        StateCase{"SlowEveryTimeIsNoMiss",
                  {right(fact, slow), right(fact, slow), right(fact, slow)},
                  FactState::GettingThere,
                  3,
                  3,
                  {Mark::RightSlowly, Mark::RightSlowly, Mark::RightSlowly}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FactState, AskingsOfOneSessionCountInTheirOrder)
{
    // Within a session the question numbers give the order: wrong first, then three right, is known.
    const FactTable table = tableOf({{dayOf(2026, 3, 2), {wrong(fact), ok, right(times(2, 2)), ok, ok}}});
    const std::vector<FactSummary> summaries = factSummaries(table, {});
    // Two facts, 2 × 2 and 7 × 8; the test must stop here if there are fewer, as `summaries[1]` is
    // read next.
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[1].fact, fact);
    // The 2 × 2 asked in between does not break the run of three, since marks are kept for each
    // fact by itself.
    EXPECT_EQ(summaries[1].state, FactState::Known);
    EXPECT_EQ(summaries[1].recent.marks().front(), Mark::Wrong);
}

TEST(FactState, TheRuleInWordsNamesTheTimeItAllows)
{
    // The limit is turned into whole seconds by integer division, so the text is found only if it
    // names that same number; changing `knownWithinMs` without the wording fails here.
    EXPECT_NE(stateRule(FactState::Known).find(std::to_string(knownWithinMs / 1000) + " seconds"), std::string::npos);
    EXPECT_EQ(stateName(FactState::NeedsPractice), "needs practice");
}

} // namespace
} // namespace quorbel::facts
