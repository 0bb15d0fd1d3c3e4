#pragma once

#include "AnswerChoices.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorbel {

// One word problem: its question text (column 0) and its four choices (columns 1 to 4,
// the correct answer in column 1).
struct PoolRow {
    std::string text;
    AnswerChoices choices{};

    std::int32_t correctAnswer() const { return choices[0]; }
};

inline constexpr int poolRowCount = 50;

// The session's 50 word problems, rows 0 to 49.
using ProblemPool = std::array<PoolRow, poolRowCount>;

} // namespace quorbel
