#include "core/ClockSeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

std::uint64_t stoppedClock()
{
    return 424242;
}

TEST(ClockSeededRandom, AReseedInTheSameTickStillGivesANewSequence)
{
    // The clock stands still: only the old state can make the second reseed differ from the first.
    ClockSeededRandom first(7, stoppedClock);
    ClockSeededRandom second(7, stoppedClock);
    first.reseed();
    second.reseed();
    second.reseed();
    EXPECT_NE(firstDraws(first, 4), firstDraws(second, 4));
}

TEST(ClockSeededRandom, AReseedMixesTheOldStateWithTheClock)
{
    ClockSeededRandom fromSeven(7, stoppedClock);
    ClockSeededRandom fromEight(8, stoppedClock);
    ClockSeededRandom laterClock(7, [] { return std::uint64_t{424243}; });
    ClockSeededRandom sameAsSeven(7, stoppedClock);
    for (ClockSeededRandom* random : {&fromSeven, &fromEight, &laterClock, &sameAsSeven})
        random->reseed();
    const std::vector<double> seven = firstDraws(fromSeven, 4);
    EXPECT_NE(seven, firstDraws(fromEight, 4));  // the old state counts
    EXPECT_NE(seven, firstDraws(laterClock, 4)); // the clock counts
    EXPECT_EQ(seven, firstDraws(sameAsSeven, 4)); // and nothing else does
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
