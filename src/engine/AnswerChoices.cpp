#include "AnswerChoices.h"

#include "core/RandomDraw.h"

namespace quorbel {
namespace {

int drawPattern(std::int32_t answer, IRandomSource& random)
{
    if (answer < 99)
        return drawBelow(random, 2);
    if (answer > 99)
        return drawBelow(random, 6);
    return 0; // exactly 99: no draw
}

// Patterns 0 and 1 step by 1 or 2, patterns 2 and 3 by 10 or 20, patterns 4 and 5 by 100 or 200.
std::int32_t scaleOf(int pattern)
{
    constexpr std::array<std::int32_t, 3> scales{1, 10, 100};
    return scales[static_cast<std::size_t>(pattern / 2)];
}

} // namespace

AnswerChoices buildAnswerChoices(std::int32_t answer, IRandomSource& random)
{
    const int pattern = drawPattern(answer, random);
    const std::int32_t scale = scaleOf(pattern);
    const auto step = [&] { return (drawBelow(random, 2) + 1) * scale; };

    AnswerChoices c{answer, 0, 0, 0};
    c[1] = answer + step();
    if (pattern == 3) { // two above the answer, one below
        c[2] = c[1] + step();
        c[3] = answer - step();
    } else if (pattern % 2 == 0) { // 0, 2, 4: one above, two below
        c[2] = answer - step();
        c[3] = c[2] - step();
    } else { // 1, 5: one below, two above
        c[2] = answer - step();
        c[3] = c[1] + step();
    }
    return c;
}

} // namespace quorbel
