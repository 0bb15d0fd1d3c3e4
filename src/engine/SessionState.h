#pragma once

#include "ProblemPool.h"
#include "settings/OperationFlags.h"

namespace quorbel {

// The values the windows and the problem engine share for the life of the program.
struct SessionState {
    OperationFlags operationFlags;
    ProblemPool problemPool;
    int problemsPerSession = 50; // problems in a session; the settings file's third value
    int poolIndex = 0;           // row of the problem on screen
    int poolSize = poolRowCount; // rows to draw the next problem from
    int choiceCount = 4;         // choices per problem
    int questionNumber = 0;      // number of the question on screen, 1-based
};

} // namespace quorbel
