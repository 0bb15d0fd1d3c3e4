/*
 * Checks how four answer choices are rotated into the positions A to D, forcing each rotation with
 * a scripted draw and comparing the shown order, the correct position and the number of draws with
 * a table row.
 */
#include "quiz/logic/AnswerPlacement.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::pick;
using testing::ScriptedRandom;

constexpr AnswerChoices choices{11, 22, 33, 44}; // the correct answer first

struct RotationRow {
    int rotation;
    std::array<std::int32_t, 4> shown;
    Answer correct;
};

class AnswerRotation : public ::testing::TestWithParam<RotationRow> {};

TEST_P(AnswerRotation, PlacesTheChoicesInTheirCyclicOrder)
{
    const RotationRow& row = GetParam();
    ScriptedRandom random({pick(row.rotation, 4)});
    const AnswerPlacement placement = placeAnswers(choices, random);
    EXPECT_EQ(placement.rotation, row.rotation);
    EXPECT_EQ(placement.shown, row.shown);
    EXPECT_EQ(placement.correctPosition, row.correct);
    EXPECT_EQ(placement.at(placement.correctPosition), choices[0]);
    EXPECT_EQ(random.drawsTaken(), 1u);
}

// Rotation r shows choice (i + r) % 4 at slot i, so the correct choice, index 0, lands at slot (4
// - r) % 4: r = 1 gives slot 3, which is D.
INSTANTIATE_TEST_SUITE_P(Rotations, AnswerRotation,
                         ::testing::Values(RotationRow{0, {11, 22, 33, 44}, Answer::A},
                                           RotationRow{1, {22, 33, 44, 11}, Answer::D},
                                           RotationRow{2, {33, 44, 11, 22}, Answer::C},
                                           RotationRow{3, {44, 11, 22, 33}, Answer::B}));

TEST(AnswerPlacement, DrawsAtTheEdgesOfTheRangeStayInside)
{
    // The two calls use the script in turn. The second draw is the largest double below 1, so
    // times 4 it must still come down to 3 and not round up to 4.
    ScriptedRandom random({0.0, 1.0 - 0x1p-53});
    EXPECT_EQ(placeAnswers(choices, random).rotation, 0);
    EXPECT_EQ(placeAnswers(choices, random).rotation, 3);
}

TEST(AnswerPlacement, RefusesARotationOutsideZeroToThree)
{
    EXPECT_THROW(placeAnswersRotated(choices, 4), std::out_of_range);
    EXPECT_THROW(placeAnswersRotated(choices, -1), std::out_of_range);
}

} // namespace
} // namespace quorbel
