// Properties of many pools built from a real generator. The seed is fixed, so these tests always
// see the same draws; the bounds are wide enough for any healthy generator.
#include "engine/ClockSeededRandom.h"
#include "engine/ProblemGenerator.h"
#include "engine/WordTables.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace quorbel {
namespace {

constexpr SessionSettings defaults{1, 9, 50};
constexpr int poolsDrawn = 400; // 20000 problems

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
        ++seen[static_cast<std::size_t>(p.a)];
        ++seen[static_cast<std::size_t>(p.b)];
    });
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
    EXPECT_EQ(firstIndices.size(), 22u);
    EXPECT_EQ(secondIndices.size(), 22u);
}

TEST(PoolStatistics, ChoicesArePairwiseDifferentAndTheFirstIsTheAnswer)
{
    const SessionSettings wide{2, 999, 50};
    forManyProblems(wide, allOperations(), [&](const ProblemDraw& p) {
        const AnswerChoices& c = p.row.choices;
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                ASSERT_NE(c[i], c[j]) << p.row.text;
        std::int32_t expected = 0;
        switch (p.op) {
        case Operation::Addition:
            expected = p.a + p.b;
            break;
        case Operation::Subtraction:
            expected = p.a - p.b;
            break;
        case Operation::Multiplication:
            expected = p.a * p.b;
            break;
        case Operation::Division:
            expected = p.a / p.b;
            break;
        }
        ASSERT_EQ(c[0], expected) << p.row.text;
        if (c[0] < 99) {
            ASSERT_LE(std::abs(c[1] - c[0]), 2);
        }
    });
}

TEST(PoolStatistics, DividendsAreAlwaysMultiplesOfTheDivisor)
{
    OperationFlags division;
    division[4] = 1;
    int dividedByFour = 0;
    forManyProblems(defaults, division, [&](const ProblemDraw& p) {
        ASSERT_EQ(p.op, Operation::Division);
        ASSERT_EQ(p.a % p.b, 0) << p.row.text;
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
    EXPECT_EQ(seen[1] + seen[3], 0);
    EXPECT_NEAR(static_cast<double>(seen[2]) / seen[4], 1.0, 0.05);
}

TEST(PoolStatistics, LargestSafeOperandsStayWithin32Bits)
{
    const SessionSettings extreme{46000, 46340, 50};
    forManyProblems(extreme, allOperations(), [&](const ProblemDraw& p) {
        // A product or a choice that left 32 bits would wrap round to a negative or smaller number.
        ASSERT_GE(p.row.correctAnswer(), 0) << p.row.text;
        ASSERT_GT(p.row.choices[1], p.row.choices[0]) << p.row.text;
    });
}

} // namespace
} // namespace quorbel
