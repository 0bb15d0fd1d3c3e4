/*
 * Turns one random draw into a rotation of a problem's four choices and works out from it both the
 * numbers shown and where the correct one stands.
 */
#include "quiz/logic/AnswerPlacement.h"

#include "core/RandomDraw.h"

#include <stdexcept>

namespace quorbel {

AnswerPlacement placeAnswers(const AnswerChoices& choices, IRandomSource& random)
{
    return placeAnswersRotated(choices, drawBelow(random, 4));
}

AnswerPlacement placeAnswersRotated(const AnswerChoices& choices, int rotation)
{
    // Rotation 5 would give correct position 0, yet the modulo below would still fill all four
    // places.
    if (rotation < 0 || rotation > 3) {
        throw std::out_of_range("answer rotation outside 0 to 3");
    }
    AnswerPlacement placement;
    placement.rotation = rotation;
    // The correct answer is choice 1; position p shows choice (p - 1 + rotation) mod 4 + 1.
    const int correct = 1 - rotation;
    // Rotation 3 gives -2, wrapped to 2: B, where index (1 + 3) % 4 = 0 below puts the first
    // choice.
    placement.correctPosition = static_cast<Answer>(correct <= 0 ? correct + 4 : correct);
    for (std::size_t position = 0; position < placement.shown.size(); ++position) {
        placement.shown[position] = choices.at((position + static_cast<std::size_t>(rotation)) % choices.size());
    }
    return placement;
}

} // namespace quorbel
