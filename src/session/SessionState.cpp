/*
 * Bounds a session's question count and resets its counters, leaving settings, pool and start time
 * to the caller.
 */
#include "session/SessionState.h"

#include <algorithm>

namespace quorbel {

int questionsInSession(int problemsPerSession)
{
    return std::clamp(problemsPerSession, 1, poolRowCount);
}

void resetSessionCounters(SessionState& state)
{
    state.questionNumber = 1;
    state.questionAnswered = false;
    state.correctFirstTry = 0;
    state.problemUsed.fill(false);
}

} // namespace quorbel
