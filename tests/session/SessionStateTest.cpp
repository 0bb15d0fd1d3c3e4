/*
 * Checks that a session's length is held to 1 to 50, and that a reset overwrites stale counters
 * but keeps the sound setting.
 */
#include "session/SessionState.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorbel {
namespace {

TEST(QuestionsInSession, HoldsAHandEditedLengthToOneToFifty)
{
    // Each side goes to its nearer end: 99 gives 50 and 0 gives 1, unlike
    // limitProblemsPerSession(), which turns 0 into 50.
    const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {50, 50}, {51, 50}, {99, 50}, {0, 1}, {-7, 1}};
    for (const auto& [fromFile, asked] : cases)
        EXPECT_EQ(questionsInSession(fromFile), asked) << fromFile;
}

TEST(ResetSessionCounters, StartsTheCountersOfANewSession)
{
    SessionState state;
    state.questionNumber = 11;
    state.questionAnswered = true;
    state.correctFirstTry = 7;
    state.problemUsed.fill(true);
    state.soundOn = false;

    resetSessionCounters(state);

    EXPECT_EQ(state.questionNumber, 1);
    EXPECT_FALSE(state.questionAnswered);
    EXPECT_EQ(state.correctFirstTry, 0);
    for (bool used : state.problemUsed)
        EXPECT_FALSE(used);
    EXPECT_FALSE(state.soundOn); // the sound setting is the user's, not the session's
}

} // namespace
} // namespace quorbel
