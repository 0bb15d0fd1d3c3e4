#pragma once

#include <array>

namespace quorbel {

// The four answer positions of the question form, numbered 1 to 4 as the pool's choices are.
enum class Answer { A = 1, B = 2, C = 3, D = 4 };

inline constexpr std::array<Answer, 4> allAnswers{Answer::A, Answer::B, Answer::C, Answer::D};

// The position's number, 1 to 4.
constexpr int positionNumber(Answer answer)
{
    return static_cast<int>(answer);
}

// The position's letter, 'A' to 'D'.
constexpr char letterOf(Answer answer)
{
    return static_cast<char>('A' + positionNumber(answer) - 1);
}

} // namespace quorbel
