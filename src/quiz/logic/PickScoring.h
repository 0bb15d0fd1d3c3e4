#pragma once

#include "session/Answer.h"
#include "session/SessionState.h"

namespace quorbel {

// How a pick of the question on screen went.
struct PickResult {
    bool right = false;   // the pick was the correct answer
    bool counted = false; // it was the question's first pick, the one that counts
};

// Whether the pick is the correct answer; judging alone changes nothing.
inline bool isRightPick(const SessionState& state, Answer picked)
{
    return picked == state.correctPosition;
}

// Scores a pick: only a question's first pick counts, and a right first pick adds one to the session's score.
inline PickResult scorePick(SessionState& state, Answer picked)
{
    PickResult result{isRightPick(state, picked), !state.questionAnswered};
    if (result.counted) {
        state.questionAnswered = true;
        if (result.right) {
            ++state.correctFirstTry;
        }
    }
    return result;
}

} // namespace quorbel
