/*
 * Picks, numbers and captions a session's questions, all through SessionState, where problemUsed
 * is what keeps a problem from coming twice.
 */
#include "quiz/logic/QuestionOrder.h"

#include "core/RandomDraw.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel {

void chooseUnaskedProblem(SessionState& state, IRandomSource& random)
{
    const auto rows = state.problemUsed.begin() + std::clamp(state.poolSize, 1, poolRowCount);
    // Without this check the loop below would never end once the whole pool is marked.
    if (std::all_of(state.problemUsed.begin(), rows, [](bool used) { return used; })) {
        throw std::logic_error("every problem of the pool has been asked");
    }
    random.reseed();
    int row = 0;
    do {
        row = drawBelow(random, state.poolSize);
        state.questionAnswered = false;
    } while (state.problemUsed.at(static_cast<std::size_t>(row)));
    state.poolIndex = row;
    state.problemUsed.at(static_cast<std::size_t>(row)) = true;
}

bool advanceQuestion(SessionState& state)
{
    ++state.questionNumber;
    // With 10 questions, going from 9 to 10 gives false and from 10 to 11 true.
    return state.questionNumber >= questionsInSession(state.problemsPerSession) + 1;
}

std::string questionCounterCaption(const SessionState& state)
{
    return "Question # " + std::to_string(state.questionNumber) + " of " +
           std::to_string(questionsInSession(state.problemsPerSession));
}

} // namespace quorbel
