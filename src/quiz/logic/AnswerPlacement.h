#pragma once

#include "core/IRandomSource.h"
#include "engine/AnswerChoices.h"
#include "session/Answer.h"

#include <array>
#include <cstdint>

namespace quorbel {

// Where the four choices of a problem stand on A to D: a rotation of the choices, so that reading A, B, C, D and
// A again always follows the choices' own order, with the correct answer at any position equally often.
struct AnswerPlacement {
    int rotation = 0; // 0 to 3: position A shows choice rotation + 1
    Answer correctPosition = Answer::A;
    std::array<std::int32_t, 4> shown{}; // the numbers at A, B, C and D

    std::int32_t at(Answer position) const { return shown.at(static_cast<std::size_t>(positionNumber(position) - 1)); }
};

// Draws the rotation (one draw) and places the choices by it.
AnswerPlacement placeAnswers(const AnswerChoices& choices, IRandomSource& random);

// The placement for a given rotation, 0 to 3.
AnswerPlacement placeAnswersRotated(const AnswerChoices& choices, int rotation);

} // namespace quorbel
