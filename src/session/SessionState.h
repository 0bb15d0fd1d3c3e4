#pragma once

#include "engine/ProblemPool.h"
#include "engine/WordProblemLanguage.h"
#include "session/Answer.h"
#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <array>
#include <chrono>

namespace quorbel {

// The values the windows and the problem engine share for the life of the program.
struct SessionState {
    OperationFlags operationFlags;
    ProblemPool problemPool;
    SessionSettings settings;     // what the session's problems were built from
    WordProblemLanguage language; // the language the session's word problems are written in
    int problemsPerSession = 50;  // problems in a session, as the settings file has it (see questionsInSession)
    int poolIndex = 0;            // row of the problem on screen
    int poolSize = poolRowCount;  // rows to draw the next problem from
    int questionNumber = 0;       // number of the question on screen, 1-based; the session's length at the results

    bool questionAnswered = false;                // the question on screen has had its first pick
    Answer correctPosition = Answer::A;           // where the correct answer of the question on screen stands
    int correctFirstTry = 0;                      // questions of this session whose first pick was right
    std::array<bool, poolRowCount> problemUsed{}; // rows of the pool already asked in this session
    std::chrono::steady_clock::time_point sessionStartTime{}; // when the session's problems were ready
    bool soundOn = true;                                      // feedback melodies play
};

// How many questions a session asks: the settings file's number, held to 1 .. 50. A hand-edited file can hold
// any number; more than the pool's 50 rows cannot be asked, and a session always has at least one question.
int questionsInSession(int problemsPerSession);

// Starts the counters of a session on a freshly built pool: no question answered or asked yet, no right first
// pick, question 1 next.
void resetSessionCounters(SessionState& state);

} // namespace quorbel
