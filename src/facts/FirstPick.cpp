#include "facts/FirstPick.h"

namespace quorbel::facts {

FirstPick firstPickOf(const history::QuestionRecord& question)
{
    if (!question.picks.empty()) {
        return question.picks.front().right ? FirstPick::Right : FirstPick::Wrong;
    }
    // A moment of NEXT QUESTION without a pick is a pass even where the file does not say so.
    if (question.passed || question.nextChosenMs) {
        return FirstPick::Passed;
    }
    return FirstPick::NotAnswered;
}

} // namespace quorbel::facts
