#include "core/RandomDraw.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorbel {
namespace {

// The largest R below 1 that a double can hold: R × n rounds up to n for many n.
constexpr double topOfRange = 1.0 - 0x1.0p-53;

TEST(DrawBelow, StaysBelowItsRangeForTheLargestRBelowOne)
{
    for (std::int32_t n : {1, 2, 4, 5, 11, 15, 22, 50, 92681}) {
        testing::ScriptedRandom random({topOfRange});
        EXPECT_EQ(drawBelow(random, n), n - 1) << n;
    }
}

TEST(DrawBelow, IsIntOfRTimesNInsideTheRange)
{
    const struct {
        double r;
        std::int32_t n;
        std::int32_t expected;
    } cases[] = {{0.0, 4, 0}, {0.2499, 4, 0}, {0.25, 4, 1}, {0.75, 4, 3}, {0.999, 50, 49}, {0.5, 11, 5}};
    for (const auto& c : cases) {
        testing::ScriptedRandom random({c.r});
        EXPECT_EQ(drawBelow(random, c.n), c.expected) << c.r << " x " << c.n;
    }
}

} // namespace
} // namespace quorbel
