#pragma once

#include "ProblemPool.h"
#include "WordProblemLanguage.h"
#include "core/IRandomSource.h"
#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <cstdint>

namespace quorbel {

// The working values of one problem, as drawn, and the pool row made from them.
struct ProblemDraw {
    std::int32_t a = 0; // operands as the sentence shows them (after swap, fixed fact, dividend)
    std::int32_t b = 0;
    int k1 = 0; // NAME and ITEM
    int k2 = 0; // FRIEND and ITEM2
    Operation op = Operation::Addition;
    int templateNumber = 0;
    PoolRow row;
};

// Draws one problem: operands, names, operation, template, sentence and choices, in that order, the sentence in
// the language given. The draws are the same in every language. A division whose
// second operand is still 0 after its redraws draws it once more, from the range's values other than 0, right
// after the operation.
// The settings must be usable (isUsableForProblems), and hold a divisor (holdsADivisor) when division is
// selected; with no operation selected it builds addition.
ProblemDraw drawProblem(const SessionSettings& settings, const OperationFlags& flags, IRandomSource& random,
                        const WordProblemLanguage& language = WordProblemLanguage());

// Adjusts the drawn operands as the operation's template needs them (a subtraction's larger first, the fixed first
// operand of multiplication templates 8 to 10, a division's dividend) and returns the correct answer.
std::int32_t adjustAndAnswer(ProblemDraw& p);

// True when the operand range holds a value other than 0, which a division needs as its divisor. Only a range of
// 0 alone has none: 0,0, or the reversed 0,-1.
bool holdsADivisor(const SessionSettings& settings);

// The 50 problems of a session, drawn one row after the other.
ProblemPool buildProblemPool(const SessionSettings& settings, const OperationFlags& flags, IRandomSource& random,
                             const WordProblemLanguage& language = WordProblemLanguage());

} // namespace quorbel
