/*
 * Checks how picks on one question are judged and counted: every pick is told right or wrong, but
 * the first one alone can change the score. Table rows play a series of picks against one session
 * state, which carries the answered mark from pick to pick.
 */
#include "quiz/logic/PickScoring.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorbel {
namespace {

struct ScoringRow {
    const char* name;
    std::vector<Answer> picks; // the correct answer stands at C
    std::vector<bool> right;
    std::vector<bool> counted;
    int correctFirstTry;
};

class PickScoring : public ::testing::TestWithParam<ScoringRow> {};

TEST_P(PickScoring, OnlyTheFirstPickOfAQuestionCounts)
{
    const ScoringRow& row = GetParam();
    SessionState state;
    resetSessionCounters(state);
    // Starting from 5 shows that a right first pick adds one, giving 6, and does not set the
    // count.
    state.correctFirstTry = 5; // earlier questions of the session
    state.correctPosition = Answer::C;
    // The three lists of a row are read by the same index, so right and counted need an entry for
    // each pick.
    for (std::size_t i = 0; i < row.picks.size(); ++i) {
        const PickResult result = scorePick(state, row.picks[i]);
        EXPECT_EQ(result.right, row.right[i]) << "pick " << i;
        EXPECT_EQ(result.counted, row.counted[i]) << "pick " << i;
        EXPECT_TRUE(state.questionAnswered);
    }
    EXPECT_EQ(state.correctFirstTry, row.correctFirstTry);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, PickScoring,
    ::testing::Values(ScoringRow{"right", {Answer::C}, {true}, {true}, 6},
                      ScoringRow{"wrong", {Answer::A}, {false}, {true}, 5},
                      ScoringRow{"wrongThenRight", {Answer::B, Answer::C}, {false, true}, {true, false}, 5},
                      ScoringRow{"rightThenRight", {Answer::C, Answer::C}, {true, true}, {true, false}, 6},
                      ScoringRow{"rightThenWrong", {Answer::C, Answer::D}, {true, false}, {true, false}, 6}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PickScoring, JudgingAlonePassesNoScore)
{
    // The counters are not reset here, so the last two checks also rely on a new state starting
    // unanswered and at zero.
    SessionState state;
    state.correctPosition = Answer::D;
    EXPECT_TRUE(isRightPick(state, Answer::D));
    EXPECT_FALSE(isRightPick(state, Answer::A));
    EXPECT_FALSE(state.questionAnswered);
    EXPECT_EQ(state.correctFirstTry, 0);
}

} // namespace
} // namespace quorbel
