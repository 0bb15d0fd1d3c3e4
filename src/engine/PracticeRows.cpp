#include "PracticeRows.h"

#include "SentenceComposer.h"
#include "core/RandomDraw.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <limits>

namespace quorbel {
namespace {

constexpr int templateNumbers = 11; // T is drawn as Int(R × 11)

// The values one operand draw gives: the range (largest + 1 to smallest when it is reversed), 0 only after its
// redraws, and 1 made 2.
class OperandValues {
public:
    explicit OperandValues(const SessionSettings& settings)
        : low_(settings.largest < settings.smallest ? std::int64_t{settings.largest} + 1 : settings.smallest),
          high_(settings.largest < settings.smallest ? settings.smallest : settings.largest),
          holdsADivisor_(holdsADivisor(settings))
    {
    }

    bool operand(std::int64_t v) const
    {
        if (v == 1)
            return false;
        return inRange(v) || (v == 2 && inRange(1));
    }
    // A division's second operand: a 0 is replaced by one of the range's other values, and a range of 0 alone,
    // which has none, gives 2.
    bool divisor(std::int64_t v) const { return v != 0 && (operand(v) || (!holdsADivisor_ && v == 2)); }
    // Some value the draw gives, for a first operand that the template replaces.
    std::int64_t any() const { return low_ == 1 ? 2 : low_; }

private:
    bool inRange(std::int64_t v) const { return low_ <= v && v <= high_; }

    std::int64_t low_;
    std::int64_t high_;
    bool holdsADivisor_;
};

// The operands as drawn, before template T's adjustments, that would show `a op b`; none when there are none.
std::optional<ProblemDraw> drawnBefore(Operation op, int templateNumber, std::int32_t a, std::int32_t b,
                                       const OperandValues& values)
{
    std::int64_t drawnA = a;
    std::int64_t drawnB = b;
    if (op == Operation::Multiplication && templateNumber >= 8) {
        drawnA = values.any();
    } else if (op == Operation::Division && templateNumber == 2) {
        if (a % 4 != 0)
            return std::nullopt;
        drawnA = values.any();
        drawnB = a / 4;
    } else if (op == Operation::Division) {
        if (b == 0 || std::int64_t{a} % b != 0)
            return std::nullopt;
        drawnA = std::int64_t{a} / b;
    }
    const bool secondFits = op == Operation::Division ? values.divisor(drawnB) : values.operand(drawnB);
    if (!values.operand(drawnA) || !secondFits)
        return std::nullopt;
    ProblemDraw p;
    p.a = static_cast<std::int32_t>(drawnA);
    p.b = static_cast<std::int32_t>(drawnB);
    p.op = op;
    p.templateNumber = templateNumber;
    return p;
}

// The draw before T's adjustments, adjusted, when it shows exactly `a op b`; with its correct answer.
std::optional<std::pair<ProblemDraw, std::int32_t>> adjustedFor(Operation op, int templateNumber, std::int32_t a,
                                                                std::int32_t b, const OperandValues& values)
{
    std::optional<ProblemDraw> p = drawnBefore(op, templateNumber, a, b, values);
    if (!p)
        return std::nullopt;
    const std::int32_t answer = adjustAndAnswer(*p);
    if (p->a != a || p->b != b)
        return std::nullopt;
    return std::pair{*p, answer};
}

} // namespace

std::vector<int> templatesCarrying(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings)
{
    std::vector<int> carrying;
    if (!isUsableForProblems(settings))
        return carrying;
    const OperandValues values(settings);
    for (int t = 0; t < templateNumbers; ++t) {
        if (adjustedFor(op, t, a, b, values))
            carrying.push_back(t);
    }
    return carrying;
}

bool rangeCanProduce(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings)
{
    if (!isUsableForProblems(settings))
        return false;
    const OperandValues values(settings);
    for (int t = 0; t < templateNumbers; ++t) {
        if (adjustedFor(op, t, a, b, values))
            return true;
    }
    return false;
}

std::optional<ProblemDraw> drawProblemFor(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings,
                                          IRandomSource& random, const WordProblemLanguage& language)
{
    const std::vector<int> carrying = templatesCarrying(op, a, b, settings);
    if (carrying.empty())
        return std::nullopt;
    const int k1 = drawBelow(random, 22);
    int k2 = k1 + 1 + drawBelow(random, 10);
    if (k2 > 22)
        k2 -= 22;
    const int t = carrying[static_cast<std::size_t>(drawBelow(random, static_cast<std::int32_t>(carrying.size())))];
    auto [p, answer] = *adjustedFor(op, t, a, b, OperandValues(settings));
    p.k1 = k1;
    p.k2 = k2;
    const WordProblemValues values{static_cast<std::size_t>(k1), static_cast<std::size_t>(k2), a, b};
    p.row.text = composeWordProblem(language.catalogue(), op, t, values);
    p.row.choices = buildAnswerChoices(answer, random);
    p.row.operation = op;
    p.row.operandA = a;
    p.row.operandB = b;
    return p;
}

std::vector<int> spreadRows(int count)
{
    const int n = std::clamp(count, 0, poolRowCount);
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back((2 * i + 1) * poolRowCount / (2 * n));
    return rows;
}

} // namespace quorbel
