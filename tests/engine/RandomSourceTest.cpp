#include "engine/ClockSeededRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorbel {
namespace {

std::vector<double> firstDraws(IRandomSource& random, int count)
{
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.next());
    return draws;
}

TEST(ClockSeededRandom, DrawsLieInTheHalfOpenUnitInterval)
{
    ClockSeededRandom random(12345);
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(ClockSeededRandom, ReseedsInQuickSuccessionNeverRepeatASequence)
{
    ClockSeededRandom random;
    random.reseed();
    const auto first = firstDraws(random, 4);
    random.reseed();
    const auto second = firstDraws(random, 4);
    EXPECT_NE(first, second);
}

TEST(ClockSeededRandom, AFixedSeedRepeats)
{
    ClockSeededRandom a(7);
    ClockSeededRandom b(7);
    EXPECT_EQ(firstDraws(a, 16), firstDraws(b, 16));
}

} // namespace
} // namespace quorbel
