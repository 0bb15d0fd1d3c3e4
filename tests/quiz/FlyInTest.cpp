/*
 * Checks the flight of the four answer labels from their start places to their resting places,
 * without a window or a timer. A test scripts four colour draws for each step it expects, calls
 * step by hand and compares places, colours and the count of reseeds. The script holds no spare
 * draws, so its length also tells whether a step drew too much or too little.
 */
#include "quiz/logic/FlyIn.h"

#include "design/Palette16.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::ScriptedRandom;
using Place = FlyIn::Place;

// Four colour draws a step, 0.5 making Nearest(7.5) = 8 (the even neighbour) and 0.99 making 15.
std::vector<double> colourDraws(int steps)
{
    std::vector<double> draws;
    for (int i = 0; i < steps; ++i)
        draws.insert(draws.end(), {0.5, 0.99, 0.0, 0.03});
    return draws;
}

TEST(FlyIn, StartsBelowAndLeftOfTheRestingPlacesAndEndsBesideTheButtons)
{
    EXPECT_EQ(FlyIn::startPlaces(), (FlyIn::Places{{{-240, 5580}, {-240, 6420}, {-1620, 5640}, {-1620, 6480}}}));
    EXPECT_EQ(FlyIn::restingPlaces(), (FlyIn::Places{{{1260, 4080}, {1260, 4920}, {5880, 4140}, {5880, 4980}}}));
}

TEST(FlyIn, EachStepReseedsDrawsFourColoursAndMovesEveryLabel)
{
    FlyIn flyIn;
    ScriptedRandom random(colourDraws(1));
    flyIn.step(random);
    EXPECT_EQ(random.reseeds(), 1);
    EXPECT_EQ(random.drawsLeft(), 0u);
    EXPECT_EQ(flyIn.colours(),
              (FlyIn::Colours{paletteColour(8), paletteColour(15), paletteColour(0), paletteColour(0)}));
    // A and B go 1500 twips right in 15 steps, C and D 7500, so a step is 100 or 500 twips: C
    // moves from -1620 to -1120. Upwards the step is 100 for all four.
    EXPECT_EQ(flyIn.place(Answer::A), (Place{-140, 5480}));
    EXPECT_EQ(flyIn.place(Answer::B), (Place{-140, 6320}));
    EXPECT_EQ(flyIn.place(Answer::C), (Place{-1120, 5540}));
    EXPECT_EQ(flyIn.place(Answer::D), (Place{-1120, 6380}));
    EXPECT_FALSE(flyIn.finished());
}

TEST(FlyIn, TheFifteenthStepRestsTheLabelsInYellowAndNothingMovesAfterIt)
{
    FlyIn flyIn;
    ScriptedRandom random(colourDraws(15));
    for (int i = 0; i < 14; ++i)
        flyIn.step(random);
    EXPECT_FALSE(flyIn.finished());
    // Yellow is palette entry 14 and belongs to the last step alone; B still has its drawn 15
    // here.
    EXPECT_EQ(flyIn.colours()[1], paletteColour(15));
    flyIn.step(random);
    EXPECT_TRUE(flyIn.finished());
    EXPECT_EQ(flyIn.stepsTaken(), 15);
    EXPECT_EQ(flyIn.places(), FlyIn::restingPlaces());
    const Rgb yellow = paletteColour(14);
    EXPECT_EQ(flyIn.colours(), (FlyIn::Colours{yellow, yellow, yellow, yellow}));
    // The 60 scripted draws are used up by now, so a step after the end must return before it
    // reseeds or draws.
    flyIn.step(random);
    EXPECT_EQ(flyIn.places(), FlyIn::restingPlaces());
    EXPECT_EQ(random.reseeds(), 15);
}

TEST(FlyIn, RestartGoesBackToTheStartFromAnyStep)
{
    FlyIn flyIn;
    ScriptedRandom random(colourDraws(6));
    for (int i = 0; i < 6; ++i)
        flyIn.step(random);
    flyIn.restart();
    EXPECT_EQ(flyIn.stepsTaken(), 0);
    EXPECT_EQ(flyIn.places(), FlyIn::startPlaces());
}

} // namespace
} // namespace quorbel
