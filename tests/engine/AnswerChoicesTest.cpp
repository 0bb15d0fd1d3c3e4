/*
 * Feeds scripted random numbers to buildAnswerChoices and compares the four choices it returns,
 * the correct answer first. Each row holds an answer, the draws in the order they are used and the
 * expected result. The answer decides how many patterns there are: two below 99, six above, and at
 * exactly 99 no pattern is drawn.
 */
#include "engine/AnswerChoices.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorbel {
namespace {

using testing::pick;
using testing::ScriptedRandom;

// R values for the steps: 0.25 gives d = 1 unit, 0.75 gives d = 2 units.
constexpr double one = 0.25;
constexpr double two = 0.75;

struct ChoiceCase {
    const char* name;
    std::int32_t answer;
    std::vector<double> draws; // the pattern draw (none for 99), then the three steps
    AnswerChoices expected;
};

// Googletest finds this by the argument's namespace and prints the row's name on failure.
void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnswerChoicesTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AnswerChoicesTest, BuildsThePatternFromItsDraws)
{
    const ChoiceCase& c = GetParam();
    ScriptedRandom random(c.draws);
    EXPECT_EQ(buildAnswerChoices(c.answer, random), c.expected);
    EXPECT_EQ(random.drawsLeft(), 0u) << "every scripted draw is used, no more";
}

// In SmallPattern0 the steps 1, 2, 1 give 7 + 1 = 8, 7 - 2 = 5 and 5 - 1 = 4: the last step goes
// on from the choice before it. Pattern 1 goes on upwards instead: 7 + 2 = 9, 7 - 1 = 6, 9 + 2 =
// 11. Patterns 2 and 3 count in tens, 4 and 5 in hundreds.
const ChoiceCase choiceCases[] = {
    {"SmallPattern0", 7, {pick(0, 2), one, two, one}, {7, 8, 5, 4}},
    {"SmallPattern1", 7, {pick(1, 2), two, one, two}, {7, 9, 6, 11}},
    {"ZeroGoesNegative", 0, {pick(0, 2), two, two, two}, {0, 2, -2, -4}},
    {"JustBelow99", 98, {pick(1, 2), one, one, one}, {98, 99, 97, 100}},
    {"Exactly99HasNoPatternDraw", 99, {two, one, two}, {99, 101, 98, 96}},
    {"Pattern0Above99", 150, {pick(0, 6), one, one, two}, {150, 151, 149, 147}},
    {"Pattern1Above99", 150, {pick(1, 6), two, two, one}, {150, 152, 148, 153}},
    {"Pattern2StepsOfTen", 150, {pick(2, 6), one, two, one}, {150, 160, 130, 120}},
    {"Pattern3TwoAboveOneBelow", 150, {pick(3, 6), two, one, two}, {150, 170, 180, 130}},
    {"Pattern4Reaches250Below", 150, {pick(4, 6), one, two, two}, {150, 250, -50, -250}},
    {"Pattern4SmallestSteps", 150, {pick(4, 6), one, one, one}, {150, 250, 50, -50}},
    {"Pattern5StepsOfHundred", 150, {pick(5, 6), two, one, one}, {150, 350, 50, 450}},
    {"NegativeAnswer", -3, {pick(0, 2), one, one, one}, {-3, -2, -4, -5}},
};

// The row names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Patterns, AnswerChoicesTest, ::testing::ValuesIn(choiceCases),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace quorbel
