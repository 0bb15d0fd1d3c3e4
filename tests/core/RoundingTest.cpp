/*
 * Runs tables of doubles through the two conversions to whole numbers and compares each result
 * with the expected integer. The tables concentrate on halves, negatives and values just beside a
 * boundary, where rounding, flooring and truncation give different answers.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorbel {
namespace {

TEST(Rounding, NearestSendsHalvesToTheEvenNeighbour)
{
    // 2.5 goes down to 2 and 3.5 up to 4, as both end on the even neighbour. 0.49999999999999994
    // is the largest double below one half: adding 0.5 and flooring would round the sum up to 1,
    // so that shortcut fails here.
    const std::pair<double, int> cases[] = {{0.5, 0},
                                            {1.5, 2},
                                            {2.5, 2},
                                            {3.5, 4},
                                            {-0.5, 0},
                                            {-1.5, -2},
                                            {-2.5, -2},
                                            {4.4, 4},
                                            {4.6, 5},
                                            {-4.6, -5},
                                            {0.49999999999999994, 0},
                                            {14.75, 15},
                                            {0.0, 0},
                                            {34.5, 34},
                                            {35.0, 35},
                                            {1475.0 / 100, 15}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(Nearest(x), expected) << x;
}

TEST(Rounding, IntIsTheFloor)
{
    // The negative rows tell a floor from a truncation: -2.5 gives -3 and -0.1 gives -1, while the
    // whole -3.0 stays as it is.
    const std::pair<double, int> cases[] = {{12.9, 12}, {-2.5, -3}, {-0.1, -1}, {0.0, 0}, {21.999, 21}, {-3.0, -3}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(Int(x), expected) << x;
}

} // namespace
} // namespace quorbel
