/*
 * Picks the problems of a session and counts its questions, all in the shared SessionState: the
 * used marks keep a problem from coming twice, and the question number decides when the session
 * ends.
 */
#include "quiz/logic/QuestionOrder.h"

#include "core/RandomDraw.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel {

void chooseUnaskedProblem(SessionState& state, IRandomSource& random)
{
    const auto rows = state.problemUsed.begin() + std::clamp(state.poolSize, 1, poolRowCount);
    // With every row used, the loop below would never end, so this case throws before any draw.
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
    // Marked at once, so the next call draws again if it hits this row.
    state.problemUsed.at(static_cast<std::size_t>(row)) = true;
}

bool advanceQuestion(SessionState& state)
{
    ++state.questionNumber;
    // With 10 questions, going from 9 to 10 gives false, from 10 to 11 true.
    return state.questionNumber >= questionsInSession(state.problemsPerSession) + 1;
}

UserText questionCounterText(const SessionState& state)
{
    //: The question counter under the answers, on a display about 150 pixels wide: question %1 of %2.
    return UserText(QUORBEL_TEXT("QuestionForm", "Question # %1 of %2"))
        .arg(UserText::number(state.questionNumber))
        .arg(UserText::number(questionsInSession(state.problemsPerSession)));
}

std::string questionCounterCaption(const SessionState& state)
{
    return english(questionCounterText(state));
}

} // namespace quorbel
