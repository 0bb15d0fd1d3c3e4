#include "ProblemGenerator.h"

#include "SentenceComposer.h"
#include "core/RandomDraw.h"

#include <utility>

namespace quorbel {
namespace {

std::int32_t drawOperand(const SessionSettings& settings, IRandomSource& random)
{
    const std::int32_t span = settings.largest - settings.smallest + 1;
    const auto draw = [&] {
        if (span > 0)
            return settings.smallest + drawBelow(random, span);
        // A reversed range (largest below smallest) draws Int(span × R + smallest), largest + 1 to smallest:
        // with a negative span a draw near 1 rounds towards largest + 1, which is inside the range.
        return Int(span * random.next() + settings.smallest);
    };
    std::int32_t operand = draw();
    for (int redraw = 0; redraw < 2 && operand == 0; ++redraw)
        operand = draw();
    return operand;
}

// The values an operand is drawn from: smallest to largest, or largest + 1 to smallest when largest is below
// smallest.
struct OperandRange {
    std::int32_t low;
    std::int32_t high;
};

OperandRange operandRangeOf(const SessionSettings& settings)
{
    if (settings.largest < settings.smallest)
        return {settings.largest + 1, settings.smallest};
    return {settings.smallest, settings.largest};
}

// A divisor in place of a 0 that outlasted its redraws: one draw among the range's values other than 0, and an
// operand of 1 becomes 2 as always. A range of 0 alone has none (the session never divides in it); it gets 2.
std::int32_t drawDivisor(const SessionSettings& settings, IRandomSource& random)
{
    const auto [low, high] = operandRangeOf(settings);
    const bool holdsZero = low <= 0 && high >= 0;
    const std::int32_t nonZeroValues = high - low + 1 - (holdsZero ? 1 : 0);
    if (nonZeroValues <= 0)
        return 2;
    std::int32_t divisor = low + drawBelow(random, nonZeroValues);
    if (holdsZero && divisor >= 0)
        ++divisor; // past the 0
    return divisor == 1 ? 2 : divisor;
}

Operation drawOperation(const OperationFlags& flags, IRandomSource& random)
{
    OperationFlags selected = flags;
    if (!selected.anySelected())
        selected[static_cast<int>(Operation::Addition)] = 1;
    int op = 0;
    do {
        op = 1 + drawBelow(random, 4);
    } while (selected[op] != 1);
    return static_cast<Operation>(op);
}

} // namespace

// Adjusts the operands as the operation's templates need them and returns the correct answer.
std::int32_t adjustAndAnswer(ProblemDraw& p)
{
    switch (p.op) {
    case Operation::Addition:
        return p.a + p.b;
    case Operation::Subtraction:
        if (p.a < p.b)
            std::swap(p.a, p.b);
        return p.a - p.b;
    case Operation::Multiplication:
        if (p.templateNumber == 8)
            p.a = 24;
        else if (p.templateNumber == 9)
            p.a = 100;
        else if (p.templateNumber == 10)
            p.a = 4;
        return p.a * p.b;
    case Operation::Division:
        if (p.templateNumber == 2) { // dollars from quarters: always divides by 4
            p.a = 4 * p.b;
            p.b = 4;
        } else {
            p.a = p.a * p.b;
        }
        return p.a / p.b;
    }
    return 0;
}

ProblemDraw drawProblem(const SessionSettings& settings, const OperationFlags& flags, IRandomSource& random,
                        const WordProblemLanguage& language)
{
    ProblemDraw p;
    p.a = drawOperand(settings, random);
    p.b = drawOperand(settings, random);
    if (p.a == 1)
        p.a = 2;
    if (p.b == 1)
        p.b = 2;
    p.k1 = drawBelow(random, 22);
    p.k2 = p.k1 + 1 + drawBelow(random, 10);
    if (p.k2 > 22)
        p.k2 -= 22;
    p.op = drawOperation(flags, random);
    if (p.op == Operation::Division && p.b == 0)
        p.b = drawDivisor(settings, random);
    p.templateNumber = drawBelow(random, 11);

    const std::int32_t answer = adjustAndAnswer(p);
    const WordProblemValues values{static_cast<std::size_t>(p.k1), static_cast<std::size_t>(p.k2), p.a, p.b};
    p.row.text = composeWordProblem(language.catalogue(), p.op, p.templateNumber, values);
    p.row.choices = buildAnswerChoices(answer, random);
    p.row.operation = p.op;
    p.row.operandA = p.a;
    p.row.operandB = p.b;
    return p;
}

bool holdsADivisor(const SessionSettings& settings)
{
    const auto [low, high] = operandRangeOf(settings);
    return low != 0 || high != 0;
}

ProblemPool buildProblemPool(const SessionSettings& settings, const OperationFlags& flags, IRandomSource& random,
                             const WordProblemLanguage& language)
{
    ProblemPool pool;
    for (PoolRow& row : pool)
        row = drawProblem(settings, flags, random, language).row;
    return pool;
}

} // namespace quorbel
