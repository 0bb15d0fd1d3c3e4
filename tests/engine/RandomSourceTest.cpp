#include "engine/ClockSeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(ClockSeededRandom, AReseedChangesTheSequence)
{
    ClockSeededRandom reseeded(7);
    ClockSeededRandom untouched(7);
    reseeded.reseed();
    EXPECT_NE(firstDraws(reseeded, 4), firstDraws(untouched, 4));
}

TEST(ClockSeededRandom, ReseedsInQuickSuccessionNeverRepeatASequence)
{
    ClockSeededRandom first(7);
    ClockSeededRandom second(7);
    first.reseed();
    second.reseed(); // the same state, within a tick or two of the first
    second.reseed();
    EXPECT_NE(firstDraws(first, 4), firstDraws(second, 4));
}

TEST(ClockSeededRandom, DrawsAreWholeMultiplesOfTwoToTheMinus32)
{
    // So that R times a whole number below 2^17, plus a whole number, is exact and a draw never
    // rounds up to the top of its range.
    ClockSeededRandom random(3);
    for (int i = 0; i < 100000; ++i) {
        const double scaled = random.next() * 0x1.0p32;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

TEST(ClockSeededRandom, AFixedSeedRepeats)
{
    ClockSeededRandom a(7);
    ClockSeededRandom b(7);
    EXPECT_EQ(firstDraws(a, 16), firstDraws(b, 16));
}

} // namespace
} // namespace quorbel
