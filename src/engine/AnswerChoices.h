#pragma once

#include "core/IRandomSource.h"

#include <array>
#include <cstdint>

namespace quorbel {

// The four numbers offered for a problem: the correct answer first, then three wrong ones near it.
using AnswerChoices = std::array<std::int32_t, 4>;

// Builds the choices of an answer: draws the layout (choicePattern) and every step d in order.
AnswerChoices buildAnswerChoices(std::int32_t answer, IRandomSource& random);

} // namespace quorbel
