/*
 * Checks how a question row is drawn from the pool and when a session counts as over, by calling
 * the session functions on a SessionState built fresh for each test. Scripted draws decide which
 * rows come up, so repeats and the top of the range can be forced, while one test runs a full
 * fifty-question session on a real generator. The session-end cases come from a table, and each of
 * its rows runs as its own test.
 */
#include "quiz/logic/QuestionOrder.h"

#include "core/ClockSeededRandom.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace quorbel {
namespace {

using testing::pick;
using testing::ScriptedRandom;

SessionState freshSession(int problemsPerSession)
{
    SessionState state;
    state.problemsPerSession = problemsPerSession;
    resetSessionCounters(state);
    return state;
}

TEST(ChooseUnaskedProblem, DrawsAgainPastRowsAlreadyAskedAndMarksTheOneChosen)
{
    SessionState state = freshSession(10);
    state.problemUsed[7] = true;
    state.problemUsed[3] = true;
    state.questionAnswered = true;
    // Rows 7 and 3 are taken, so the third draw, 12, is the first that can be used. The fourth
    // value must stay in the script: three draws taken shows that drawing stops at the first free
    // row.
    ScriptedRandom random({pick(7, 50), pick(3, 50), pick(12, 50), pick(40, 50)});
    chooseUnaskedProblem(state, random);
    EXPECT_EQ(state.poolIndex, 12);
    EXPECT_TRUE(state.problemUsed[12]);
    EXPECT_FALSE(state.questionAnswered);
    EXPECT_EQ(random.drawsTaken(), 3u);
    EXPECT_EQ(random.reseeds(), 1);
}

TEST(ChooseUnaskedProblem, NeverReachesPastTheLastRow)
{
    SessionState state = freshSession(50);
    // The largest double below 1. Scaled by 50 it still comes out just under 50, so the row must
    // be 49 and not 50, one past the end.
    ScriptedRandom random({1.0 - 0x1p-53});
    chooseUnaskedProblem(state, random);
    EXPECT_EQ(state.poolIndex, 49);
}

TEST(ChooseUnaskedProblem, AsksEveryRowOnceInFiftyQuestions)
{
    SessionState state = freshSession(50);
    ClockSeededRandom random(2024);
    std::set<int> asked;
    for (int question = 0; question < 50; ++question) {
        chooseUnaskedProblem(state, random);
        EXPECT_TRUE(asked.insert(state.poolIndex).second) << "row " << state.poolIndex << " asked twice";
    }
    EXPECT_EQ(asked.size(), 50u);
}

TEST(ChooseUnaskedProblem, RefusesToWaitForARowWhenAllWereAsked)
{
    SessionState state = freshSession(50);
    state.problemUsed.fill(true);
    // With no free row, drawing again could go on forever, so the call has to throw instead.
    ScriptedRandom random;
    EXPECT_THROW(chooseUnaskedProblem(state, random), std::logic_error);
}

struct SessionEndRow {
    int problemsPerSession;
    int questionNumber; // before NEXT QUESTION
    bool over;
    std::string caption; // of the question asked before NEXT QUESTION
};

class SessionEnd : public ::testing::TestWithParam<SessionEndRow> {};

TEST_P(SessionEnd, EndsAfterTheSessionsLastQuestionHeldToOneToFifty)
{
    const SessionEndRow& row = GetParam();
    SessionState state = freshSession(row.problemsPerSession);
    state.questionNumber = row.questionNumber;
    // The caption is read before advanceQuestion, which raises questionNumber even when it ends
    // the session: 10 of 10 becomes 11.
    EXPECT_EQ(questionCounterCaption(state), row.caption);
    EXPECT_EQ(advanceQuestion(state), row.over);
    EXPECT_EQ(state.questionNumber, row.questionNumber + 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SessionEnd,
                         ::testing::Values(SessionEndRow{10, 1, false, "Question # 1 of 10"},
                                           SessionEndRow{10, 9, false, "Question # 9 of 10"},
                                           SessionEndRow{10, 10, true, "Question # 10 of 10"},
                                           SessionEndRow{1, 1, true, "Question # 1 of 1"},
                                           SessionEndRow{50, 49, false, "Question # 49 of 50"},
                                           SessionEndRow{50, 50, true, "Question # 50 of 50"},
                                           // A hand-edited file: never more questions than rows, never fewer
                                           // than one.
                                           SessionEndRow{60, 50, true, "Question # 50 of 50"},
                                           SessionEndRow{0, 1, true, "Question # 1 of 1"},
                                           SessionEndRow{-7, 1, true, "Question # 1 of 1"}));

} // namespace
} // namespace quorbel
