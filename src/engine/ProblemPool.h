#pragma once

#include "AnswerChoices.h"
#include "settings/OperationFlags.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorbel {

// One word problem: its question text (column 0) and its four choices (columns 1 to 4,
// the correct answer in column 1), with the operation and the operands the sentence shows, which the session's
// history keeps.
struct PoolRow {
    std::string text;
    AnswerChoices choices{};
    Operation operation = Operation::Addition;
    std::int32_t operandA = 0;
    std::int32_t operandB = 0;

    std::int32_t correctAnswer() const { return choices[0]; }
};

inline constexpr int poolRowCount = 50;

// The session's 50 word problems, rows 0 to 49.
using ProblemPool = std::array<PoolRow, poolRowCount>;

} // namespace quorbel
