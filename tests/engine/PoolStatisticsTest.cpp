// Properties of many pools built from a real generator. The seed is fixed, so these tests always
// see the same draws; the bounds are wide enough for any healthy generator.
#include "core/ClockSeededRandom.h"
#include "engine/ProblemGenerator.h"
#include "engine/WordTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>

namespace quorbel {

// Must stay outside the unnamed namespace: googletest finds it through the namespace of
// SessionSettings, and that lookup does not reach into an unnamed one.
void PrintTo(const SessionSettings& s, std::ostream* out)
{
    *out << s.smallest << " to " << s.largest;
}

namespace {

constexpr SessionSettings defaults{1, 9, 50};
constexpr int poolsDrawn = 400; // 20000 problems

// Flags are indexed by operation number, 1 to 4.
OperationFlags allOperations()
{
    OperationFlags flags;
    for (int op = 1; op <= 4; ++op)
        flags[op] = 1;
    return flags;
}

template <typename Check>
void forManyProblems(const SessionSettings& settings, const OperationFlags& flags, Check check)
{
    // A new generator with the same seed for each call, so a test's draws do not depend on which
    // tests ran before it. An ASSERT inside a check leaves only that one call, and the loop goes
    // on with the next problem.
    ClockSeededRandom random(20261222);
    for (int i = 0; i < poolsDrawn * poolRowCount; ++i)
        check(drawProblem(settings, flags, random));
}

TEST(PoolStatistics, WithTheDefaultsTwoComesTwiceAsOftenAsThreeToNine)
{
    OperationFlags addition;
    addition[1] = 1;
    std::array<int, 10> seen{};
    forManyProblems(defaults, addition, [&](const ProblemDraw& p) {
        ASSERT_GE(p.a, 2);
        ASSERT_LE(p.a, 9);
        ASSERT_GE(p.b, 2);
        ASSERT_LE(p.b, 9);
        // The range assertions above return before this line on a bad operand, which keeps the
        // index inside the array of ten.
        ++seen[static_cast<std::size_t>(p.a)];
        ++seen[static_cast<std::size_t>(p.b)];
    });
    // Two operands from each of 20000 problems over nine equally likely values give about 4444 per
    // value. A drawn 1 becomes 2, so 2 collects two shares, about 8889.
    const double expectedPerValue = 2.0 * poolsDrawn * poolRowCount / 9.0;
    EXPECT_NEAR(seen[2] / expectedPerValue, 2.0, 0.1);
    for (int v = 3; v <= 9; ++v)
        EXPECT_NEAR(seen[static_cast<std::size_t>(v)] / expectedPerValue, 1.0, 0.06) << v;
}

TEST(PoolStatistics, FirstPersonIsNeverDianaAndFriendIsNeverTheSamePerson)
{
    std::set<int> firstIndices;
    std::set<int> secondIndices;
    forManyProblems(defaults, allOperations(), [&](const ProblemDraw& p) {
        ASSERT_GE(p.k1, 0);
        ASSERT_LE(p.k1, 21);
        ASSERT_GE(p.k2, 1);
        ASSERT_LE(p.k2, 22);
        ASSERT_NE(p.k1, p.k2);
        firstIndices.insert(p.k1);
        secondIndices.insert(p.k2);
    });
    // Together with the bounds above, 22 different values mean that every index in each range came
    // up.
    EXPECT_EQ(firstIndices.size(), 22u);
    EXPECT_EQ(secondIndices.size(), 22u);
}

// The correct answer worked out in 64 bits from the operands the sentence shows.
std::int64_t answerOf(const ProblemDraw& p)
{
    // Widened before the arithmetic, so that the sum, difference or product cannot overflow while
    // it is being checked.
    const std::int64_t a = p.a;
    const std::int64_t b = p.b;
    switch (p.op) {
    case Operation::Addition:
        return a + b;
    case Operation::Subtraction:
        return a - b;
    case Operation::Multiplication:
        return a * b;
    case Operation::Division:
        return a / b;
    }
    return 0;
}

bool fitsIn32Bits(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

class ChoicesOverRangesTest : public ::testing::TestWithParam<SessionSettings> {};

TEST_P(ChoicesOverRangesTest, AreRightPairwiseDifferentAndWithin32Bits)
{
    forManyProblems(GetParam(), allOperations(), [&](const ProblemDraw& p) {
        const AnswerChoices& c = p.row.choices;
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                ASSERT_NE(c[i], c[j]) << p.row.text;
        const std::int64_t answer = answerOf(p);
        ASSERT_EQ(c[0], answer) << p.row.text;
        // The product is formed in 64 bits. For a division p.a already holds the dividend, so it
        // is checked without a factor.
        ASSERT_TRUE(fitsIn32Bits(static_cast<std::int64_t>(p.a) * (p.op == Operation::Multiplication ? p.b : 1)));
        // The widest choices lie 400 from the answer, two steps of 200 in the same direction, so
        // the answer needs that much room at both ends.
        ASSERT_TRUE(fitsIn32Bits(answer + 400) && fitsIn32Bits(answer - 400)) << p.row.text;
        // Below 99 the steps are single units of 1 or 2, so the second choice is at most 2 away.
        if (c[0] < 99) {
            ASSERT_LE(std::abs(c[1] - c[0]), 2);
        }
    });
}

// The ranges cover ordinary, negative and reversed settings and both ends of what a 32-bit product
// can take: 46340 times 46340 is 2147395600, just below the limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Ranges, ChoicesOverRangesTest,
                         ::testing::Values(SessionSettings{2, 999, 50}, SessionSettings{-9, -2, 50},
                                           SessionSettings{-2, -9, 50}, SessionSettings{46000, 46340, 50},
                                           SessionSettings{-46340, -46000, 50}));

TEST(PoolStatistics, DividendsAreAlwaysMultiplesOfTheDivisor)
{
    OperationFlags division;
    division[4] = 1;
    int dividedByFour = 0;
    forManyProblems(defaults, division, [&](const ProblemDraw& p) {
        ASSERT_EQ(p.op, Operation::Division);
        ASSERT_EQ(p.a % p.b, 0) << p.row.text;
        // This template has a fixed divisor of 4 whatever was drawn. The count makes sure that the
        // branch was reached at all.
        if (p.templateNumber == 2) {
            ASSERT_EQ(p.b, 4);
            ++dividedByFour;
        }
    });
    EXPECT_GT(dividedByFour, 0);
}

TEST(PoolStatistics, SelectedOperationsAreEquallyLikely)
{
    OperationFlags subtractionAndDivision;
    subtractionAndDivision[2] = 1;
    subtractionAndDivision[4] = 1;
    std::array<int, 5> seen{};
    forManyProblems(defaults, subtractionAndDivision,
                    [&](const ProblemDraw& p) { ++seen[static_cast<std::size_t>(p.op)]; });
    // Operations that are not selected must never appear, while the two selected ones share the
    // 20000 problems about evenly.
    EXPECT_EQ(seen[1] + seen[3], 0);
    EXPECT_NEAR(static_cast<double>(seen[2]) / seen[4], 1.0, 0.05);
}

} // namespace
} // namespace quorbel
