/*
 * Checks how practice rows are chosen from a child's history and put in order. Most tests go the
 * same way: hand-made sessions become candidates, planPractice picks facts within a setting and
 * the session's bounds, and the plan is compared as text. The plan holds the facts with their
 * number of rows and, apart from that, the rows in the order they are asked; expectSpaced checks
 * that the two agree. The last tests cover the candidates of one child among several and the
 * sentence that announces the next session.
 */
#include "facts/PracticePlan.h"

#include "PracticeHistory.h"

#include <gtest/gtest.h>

#include <map>

namespace quorbel::facts {
namespace {

using namespace testing;

constexpr std::int64_t slowly = 20000; // beyond the 15 s of a fact known

// No fact twice in a row, and each fact as often as the plan says.
void expectSpaced(const PracticePlan& plan)
{
    // Starts at the second row, so a plan with one row or none passes without a comparison.
    for (std::size_t i = 1; i < plan.rows.size(); ++i) {
        EXPECT_NE(plan.rows[i], plan.rows[i - 1]) << "rows " << i - 1 << " and " << i << ": " << factText(plan.rows[i]);
    }
    std::map<Fact, int> rowsOfFact;
    for (const Fact& fact : plan.rows) {
        ++rowsOfFact[fact];
    }
    for (const PlannedFact& planned : plan.facts) {
        // A planned fact without a row is entered here with 0 and fails against its planned
        // number.
        EXPECT_EQ(rowsOfFact[planned.fact], planned.rows) << factText(planned.fact);
        EXPECT_LE(planned.rows, mostRowsOfANeedingFact) << factText(planned.fact);
    }
    // Catches the opposite case: a row whose fact is not among the planned ones makes the map
    // larger than the plan.
    EXPECT_EQ(rowsOfFact.size(), plan.facts.size());
}

TEST(PlanPractice, NeedingFactsFirstThenGettingThereThenAKnownOneForReview)
{
    const auto candidates = candidatesOf({
        {march(2),
         {wrong(times(7, 8)), wrong(times(6, 7)), wrong(times(9, 9)), wrong(times(3, 4)), right(times(5, 5)),
          right(times(2, 9), slowly)}},
        {march(3),
         {wrong(times(7, 8)), wrong(times(9, 9)), right(times(3, 4)), right(times(5, 5)), right(times(2, 9), slowly)}},
        {march(4), {wrong(times(7, 8)), wrong(times(6, 7)), right(times(5, 5)), right(times(2, 9), slowly)}},
    });
    const PracticePlan plan = planPractice(candidates, mixing(PracticeShare::Half), tablesTwoToNine);
    // 7 × 8 missed three times; 6 × 7 and 9 × 9 twice, 6 × 7 the later; 3 × 4 missed once before it was right and
    // 2 × 9 always right but slowly are getting there, 3 × 4 with its miss first; 5 × 5 is known. The 25 rows are
    // more than all of them take.
    EXPECT_EQ(textsOf(plan.facts),
              (std::vector<std::string>{"7 × 8 needs practice 3", "6 × 7 needs practice 3", "9 × 9 needs practice 3",
                                        "3 × 4 getting there 2", "2 × 9 getting there 2", "5 × 5 known 1"}));
    // Three needing facts at 3 rows, two getting there at 2 and one known at 1: 9 + 4 + 1 = 14.
    // The rest of the 25 is not filled by repeating facts further.
    EXPECT_EQ(plan.rows.size(), 14u);
    expectSpaced(plan);
}

TEST(PlanPractice, FewRowsGoToTheFactsMissedMostOftenThenMostRecentlyThenSlowest)
{
    // The facts 2 × 5, 2 × 6 and 2 × 7 are alike in misses and in day; only their times of 9000,
    // 3000 and 6000 ms tell them apart.
    const auto candidates = candidatesOf({
        {march(2),
         {wrong(times(2, 2)), wrong(times(2, 3)), wrong(times(2, 4)), wrong(times(2, 5), 9000),
          wrong(times(2, 6), 3000), wrong(times(2, 7), 6000), right(times(9, 9)), right(times(9, 9)),
          right(times(9, 9))}},
        {march(3), {wrong(times(2, 2)), wrong(times(2, 3)), wrong(times(2, 4)), right(times(3, 3), slowly)}},
        {march(4), {wrong(times(2, 2)), wrong(times(2, 8)), passed(times(2, 9))}},
    });
    // A quarter of 50 is 12.5, cut to 12.
    const PracticePlan plan = planPractice(candidates, mixing(PracticeShare::Quarter), tablesTwoToNine);
    // Twelve rows: one for the known 9 × 9, eleven in rounds, so that no needing fact gets a second row before each
    // has had one and the one getting there its first: 2 × 2 (three misses), 2 × 3 and 2 × 4 (two), then those
    // missed once, the latest first (2 × 9 passed without a pick, the slowest, and 2 × 8), then the slowest (2 × 5,
    // 2 × 7, 2 × 6); then 3 × 3, getting there; then the first two again.
    EXPECT_EQ(textsOf(plan.facts),
              (std::vector<std::string>{"2 × 2 needs practice 2", "2 × 3 needs practice 2", "2 × 4 needs practice 1",
                                        "2 × 9 needs practice 1", "2 × 8 needs practice 1", "2 × 5 needs practice 1",
                                        "2 × 7 needs practice 1", "2 × 6 needs practice 1", "3 × 3 getting there 1",
                                        "9 × 9 known 1"}));
    EXPECT_EQ(plan.rows.size(), 12u);
    expectSpaced(plan);
}

// One fact tried against the session's `bounds` and against `practised`, the operations the
// setting allows; it has to pass both to be used.
struct BoundsCase {
    const char* what;
    Fact fact;
    PracticeBounds bounds;
    OperationSet practised;
    bool used;
};

TEST(PlanPractice, UsesOnlyFactsTheSessionsOperationsAndNumbersCanGive)
{
    const OperationFlags all =
        ticked({Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division});
    const OperationSet every = OperationSet::all();
    // The limits are not simply held against both operands. 56 ÷ 8 is used in 2 to 9 although 56
    // is larger, its divisor 8 and quotient 7 being inside, and 24 × 3 is used although 24 is
    // outside. 1 × 5 is left out even where the range begins at 1.
    const BoundsCase cases[] = {
        {"7 × 8 in 2 to 9", times(7, 8), tablesTwoToNine, every, true},
        {"10 × 3 beyond 9", times(10, 3), tablesTwoToNine, every, false},
        {"7 × 8 with only division ticked", times(7, 8), {ticked({Operation::Division}), {2, 9, 50}}, every, false},
        {"56 ÷ 8 in 2 to 9", divided(56, 8), {all, {2, 9, 50}}, every, true},
        {"56 ÷ 8 when only multiplication is practised",
         divided(56, 8),
         {all, {2, 9, 50}},
         OperationSet::only(Operation::Multiplication),
         false},
        {"24 × 3 in 2 to 9, by the hours of a day", times(24, 3), tablesTwoToNine, every, true},
        {"1 × 5, which no range gives", times(1, 5), {all, {1, 9, 50}}, every, false},
        {"9 − 4", minus(9, 4), {all, {2, 9, 50}}, every, true},
        {"4 − 9, which a session never asks", minus(4, 9), {all, {2, 9, 50}}, every, false},
        {"0 × 5 in 0 to 9", times(0, 5), {all, {0, 9, 50}}, every, true},
        {"0 × 5 in 1 to 9", times(0, 5), {all, {1, 9, 50}}, every, false},
        {"-3 + 2 in -5 to 5", plus(-3, 2), {all, {-5, 5, 50}}, every, true},
        {"the largest, 9 × 9, and 2 × 2 in 1 to 9", times(9, 9), {all, {1, 9, 50}}, every, true},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Missed twice, so the fact needs practice in each case and only the bounds or the setting
        // can keep it out.
        const auto candidates = candidatesOf({{march(2), {wrong(c.fact), wrong(c.fact)}}});
        const PracticePlan plan = planPractice(candidates, mixing(PracticeShare::Half, c.practised), c.bounds);
        // A needing fact may take three rows, but alone it gets one, since a second would follow
        // directly on the first.
        EXPECT_EQ(textsOf(plan.rows), c.used ? std::vector<std::string>{factText(c.fact)} : std::vector<std::string>{});
    }
}

struct SpacingCase {
    const char* what;
    std::vector<Asking> askings;
    std::vector<std::string> rows;
};

TEST(PlanPractice, NeverPutsAFactTwiceInARow)
{
    // Three rows of one fact need two others between them. In the last case 6 × 7, missed and then
    // right, is getting there and gives just these two, so 7 × 8 stands first, third and fifth.
    const SpacingCase cases[] = {
        {"one fact alone: once", {wrong(times(7, 8))}, {"7 × 8"}},
        {"two needing facts: in turn, the slower first",
         {wrong(times(7, 8), 9000), wrong(times(6, 7))},
         {"7 × 8", "6 × 7", "7 × 8", "6 × 7", "7 × 8", "6 × 7"}},
        {"a needing fact and one getting there",
         {wrong(times(7, 8)), wrong(times(6, 7)), right(times(6, 7))},
         {"7 × 8", "6 × 7", "7 × 8", "6 × 7", "7 × 8"}},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PracticePlan plan =
            planPractice(candidatesOf({{march(2), c.askings}}), mixing(PracticeShare::All), tablesTwoToNine);
        EXPECT_EQ(textsOf(plan.rows), c.rows);
        expectSpaced(plan);
    }
}

TEST(PlanPractice, SpacesTheRowsOfAFullSession)
{
    // Of the 64 products, the 39 divisible by 3 are right in both sessions and the other 25 are
    // missed in both. At up to three rows each, the missed ones alone could take 75, so the plan
    // has to stop at the full 50.
    std::vector<Asking> askings;
    for (std::int32_t a = 2; a <= 9; ++a) {
        for (std::int32_t b = 2; b <= 9; ++b) {
            askings.push_back((a * b) % 3 == 0 ? right(times(a, b)) : wrong(times(a, b)));
        }
    }
    const PracticePlan plan = planPractice(candidatesOf({{march(2), askings}, {march(3), askings}}),
                                           mixing(PracticeShare::All), tablesTwoToNine);
    EXPECT_EQ(plan.rows.size(), 50u);
    expectSpaced(plan);
}

TEST(PlanPractice, ReviewsTheKnownFactsAskedLongestAgoOneRowInTen)
{
    std::vector<HandMadeSession> sessions;
    // The first number is also the day, so 2 × 9 was asked longest ago and 8 × 9 most recently.
    // Three quick right picks make each of them known.
    for (unsigned day = 2; day <= 8; ++day) {
        const Fact fact = times(static_cast<std::int32_t>(day), 9);
        sessions.push_back({march(day), {right(fact), right(fact), right(fact)}});
    }
    sessions.push_back({march(9), {wrong(times(7, 8))}});
    const PracticePlan plan = planPractice(candidatesOf(sessions), mixing(PracticeShare::All), tablesTwoToNine);
    // Fifty rows: five reviews, of the seven known facts those asked longest ago.
    EXPECT_EQ(textsOf(plan.facts), (std::vector<std::string>{"7 × 8 needs practice 3", "2 × 9 known 1", "3 × 9 known 1",
                                                             "4 × 9 known 1", "5 × 9 known 1", "6 × 9 known 1"}));
    // Leaves out the last session and with it 7 × 8, the only fact that needs practice. One row in
    // ten of a quarter's twelve is one review, and known facts do not fill the other eleven.
    const PracticePlan onlyKnown = planPractice(candidatesOf({sessions.begin(), sessions.end() - 1}),
                                                mixing(PracticeShare::Quarter), tablesTwoToNine);
    EXPECT_EQ(textsOf(onlyKnown.rows), (std::vector<std::string>{"2 × 9"})) << "one of twelve, when all are known";
}

TEST(PlanPractice, IsEmptyWhenOffOrWithNothingToPractise)
{
    const auto candidates = candidatesOf({{march(2), {wrong(times(7, 8))}}});
    // An empty setting means practice is off, so even a missed fact is not planned.
    EXPECT_TRUE(planPractice(candidates, {}, tablesTwoToNine).empty());
    EXPECT_TRUE(planPractice({}, mixing(PracticeShare::All), tablesTwoToNine).empty());
    EXPECT_TRUE(
        planPractice(candidatesOf({{march(2), {unanswered(times(7, 8))}}}), mixing(PracticeShare::All), tablesTwoToNine)
            .empty())
        << "a question never answered is no attempt";
}

TEST(PracticeCandidates, AreTheNamedChildsInAClass)
{
    // The children have opposite results for the same two facts, so taking the wrong child, or
    // both, would change Ben's plan.
    const FactTable table = tableOf({{march(2), {wrong(times(7, 8)), right(times(6, 6))}, "Ana"},
                                     {march(2), {wrong(times(6, 6)), right(times(7, 8))}, "Ben"}});
    const std::vector<PracticeCandidate> ben = practiceCandidates(table, table.childNamed("Ben"));
    ASSERT_EQ(ben.size(), 2u);
    // Three rows for the needing 6 × 6 and two for 7 × 8, in turn.
    EXPECT_EQ(textsOf(planPractice(ben, mixing(PracticeShare::Half), tablesTwoToNine).rows),
              (std::vector<std::string>{"6 × 6", "7 × 8", "6 × 6", "7 × 8", "6 × 6"}))
        << "Ben's 6 × 6 needs practice; his 7 × 8 is getting there";
    EXPECT_EQ(practiceCandidates(table).size(), 2u) << "both children's askings together";
    // One asking by Ana and one by Ben.
    EXPECT_EQ(practiceCandidates(table)[0].summary.asked, 2);
}

TEST(NextSessionText, SaysWhatTheNextSessionHolds)
{
    // Each 7 × b is asked before its 6 × b, yet the sentence names the sixes first: all 16 facts
    // were missed once in one session at the same speed, so the order of facts decides. It names
    // six and ends with an ellipsis.
    std::vector<Asking> askings;
    for (std::int32_t b = 2; b <= 9; ++b) {
        askings.push_back(wrong(times(7, b)));
        askings.push_back(wrong(times(6, b)));
    }
    const auto candidates = candidatesOf({{march(2), askings}});
    const PracticePlan full = planPractice(candidates, mixing(PracticeShare::Half), tablesTwoToNine);
    EXPECT_EQ(nextSessionText(full), "next session: 25 of 50 problems from 16 facts that need practice: 6 × 2, "
                                     "6 × 3, 6 × 4, 6 × 5, 6 × 6, 6 × 7, …");
    // Half of 20 problems is 10, and for this shorter session the number is given as \"about\".
    const PracticePlan shorter =
        planPractice(candidates, mixing(PracticeShare::Half), {tablesTwoToNine.ticked, {2, 9, 20}});
    EXPECT_EQ(nextSessionText(shorter), "next session: about 10 of 20 problems from 16 facts that need practice: "
                                        "6 × 2, 6 × 3, 6 × 4, 6 × 5, 6 × 6, 6 × 7, …");
    // The smallest session, which also checks the singular wording: 1 problem, 1 fact that needs
    // practice.
    const PracticePlan one = planPractice(candidatesOf({{march(2), {wrong(times(7, 8))}}}),
                                          mixing(PracticeShare::Quarter), {tablesTwoToNine.ticked, {2, 9, 1}});
    EXPECT_EQ(nextSessionText(one), "next session: about 0 of 1 problem from 1 fact that needs practice: 7 × 8");
    EXPECT_EQ(nextSessionText(planPractice(candidates, {}, tablesTwoToNine)),
              "next session: practice is off, every problem is drawn at random");
    // Practice is on here, but it allows only division while the session ticks only
    // multiplication. This gets a sentence of its own, apart from the one for practice switched
    // off.
    EXPECT_EQ(nextSessionText(planPractice(
                  candidates, mixing(PracticeShare::Half, OperationSet::only(Operation::Division)), tablesTwoToNine)),
              "next session: no fact needs practice within its operations and numbers, every problem is drawn at "
              "random");
}

} // namespace
} // namespace quorbel::facts
