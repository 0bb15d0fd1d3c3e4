/*
 * Feeds the figure effects a scripted run of random draws and compares the counts, pen widths,
 * positions and colours they produce with values worked out by hand. CyclingRandom supplies the
 * draws: its opening covers what an effect draws once, such as the pen width, and its cycle covers
 * what it draws afresh for each figure. Both must match the order and number of draws an effect
 * makes, or later figures read shifted values. The closing tests cover how the effect number is
 * picked and which numbers are refused.
 */
#include "quiz/logic/RandomFigures.h"

#include "design/Palette16.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorbel {
namespace {

using testing::pick;

// Hands out the given opening draws, then repeats one cycle of draws for ever, so that every figure of an effect
// is drawn from the same values.
class CyclingRandom final : public IRandomSource {
public:
    // The cycle must hold at least one value once the opening runs out, since its size is the
    // divisor in next().
    CyclingRandom(std::vector<double> opening, std::vector<double> cycle)
        : opening_(std::move(opening)), cycle_(std::move(cycle))
    {
    }
    double next() override
    {
        ++draws_;
        if (position_ < opening_.size())
            return opening_[position_++];
        // The index counts from the end of the opening: with one opening draw and a cycle of
        // three, the fifth call has position 4 and returns entry (4 - 1) % 3 = 0.
        return cycle_.at((position_++ - opening_.size()) % cycle_.size());
    }
    // Only counted: the position stays, so a reseed does not restart the script.
    void reseed() override { ++reseeds_; }

    std::size_t draws() const { return draws_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<double> opening_;
    std::vector<double> cycle_;
    std::size_t position_ = 0;
    std::size_t draws_ = 0;
    int reseeds_ = 0;
};

// Also true for a drawing without figures, so the tests assert the size first.
bool allFigures(const FigureDrawing& drawing, FigureKind kind)
{
    return std::all_of(drawing.figures.begin(), drawing.figures.end(),
                       [kind](const Figure& figure) { return figure.kind == kind; });
}

// Draws are binary fractions, so the twips come out exact. Pen colour 0.5 -> Nearest(7.5) = palette 8; points
// 0.25, 0.75 -> (2475, 5250) and 0.125, 0.375 -> (1237.5, 2625).
const std::vector<double> dotDraws{0.5, 0.25, 0.75};
// One pen colour and two points, x before y. Here x is a fraction of 9900 and y of 7000: 0.125 ×
// 9900 = 1237.5 and 0.375 × 7000 = 2625.
const std::vector<double> segmentDraws{0.5, 0.25, 0.75, 0.125, 0.375};
// The width differs from row to row, so the test fills it in.
const Figure expectedDot{.kind = FigureKind::Dot, .from = {2475, 5250}, .colour = paletteColour(8)};

struct WidthRow {
    int effect;
    double widthDraw;
    int width;
    std::size_t figures;
};

class DotsAndLines : public ::testing::TestWithParam<WidthRow> {};

// Effects 0, 1 and 2 draw fewer figures the wider the pen; each figure in its own palette colour.
TEST_P(DotsAndLines, CountFollowsThePenWidth)
{
    const WidthRow& row = GetParam();
    // Effect 2 alternates dot and line, so its cycle joins a dot's three draws and a line's five.
    const std::vector<double> cycle = row.effect == 0 ? dotDraws
                                      : row.effect == 1
                                          ? segmentDraws
                                          : std::vector<double>{0.5, 0.25, 0.75, 0.5, 0.25, 0.75, 0.125, 0.375};
    CyclingRandom random({row.widthDraw}, cycle);
    const FigureDrawing drawing = drawFigureEffect(row.effect, random);
    EXPECT_EQ(drawing.effect, row.effect);
    EXPECT_EQ(drawing.width, row.width);
    ASSERT_EQ(drawing.figures.size(), row.figures);
    // One draw sets the pen width for the whole drawing. In effect 2 a dot and a line take 3 + 5 =
    // 8 draws, 4 on average, so 200 figures make 1 + 800 draws.
    EXPECT_EQ(random.draws(), 1 + row.figures * (row.effect == 0 ? 3 : row.effect == 1 ? 5 : 4));
    // The ASSERTs stop at the first wrong figure instead of reporting up to 10000 of them.
    for (std::size_t i = 0; i < drawing.figures.size(); ++i) {
        const Figure& figure = drawing.figures[i];
        EXPECT_EQ(figure.width, row.width);
        if (row.effect == 0 || (row.effect == 2 && i % 2 == 0)) {
            Figure dot = expectedDot;
            dot.width = row.width;
            ASSERT_EQ(figure, dot) << "figure " << i;
        } else {
            ASSERT_EQ(figure.kind, FigureKind::Line) << "figure " << i;
            ASSERT_EQ(figure.from, (TwipsXY{2475, 5250}));
            ASSERT_EQ(figure.to, (TwipsXY{1237.5, 2625}));
            ASSERT_EQ(figure.colour, paletteColour(8));
        }
    }
}

// The pen width is Nearest(R × 80 + 1) for effect 0 and Nearest(R × 20 + 1) for effects 1 and 2:
// 0.99 × 20 + 1 = 20.8 gives 21. For effect 2 the rows also take the step from one round of
// figures to none.
INSTANTIATE_TEST_SUITE_P(Widths, DotsAndLines,
                         ::testing::Values(WidthRow{0, 0.0, 1, 10000},  // 100 × Int(100 / 1)
                                           WidthRow{0, 0.025, 3, 3300}, // Nearest(3) = 3
                                           WidthRow{0, 0.999, 81, 100}, // Nearest(80.92) = 81
                                           WidthRow{1, 0.0, 1, 1000},   // 10 × Int(100 / 1)
                                           WidthRow{1, 0.99, 21, 40},   // 10 × Int(100 / 21)
                                           WidthRow{2, 0.0, 1, 4000},   // 100 × Int(20 / 1) dots and lines
                                           WidthRow{2, 0.95, 20, 200},  // Nearest(20) = 20: 100 of each
                                           WidthRow{2, 0.99, 21, 0}));  // Int(20 / 21) = 0: nothing

// Circle centres scale both draws by 9900, unlike the points of dots and lines, so 0.375 gives y =
// 3712.5 and not 2625. The radius is 0.125 × 990 = 123.75, with its fraction kept.
TEST(RandomFigures, EffectThreeDrawsCirclesOfRandomSizesAndColours)
{
    // Pen colour (drawn, not used), centre, radius, red, green, blue.
    CyclingRandom random({0.0}, {0.5, 0.25, 0.375, 0.125, 0.5, 0.625, 0.75});
    const FigureDrawing drawing = drawFigureEffect(3, random);
    ASSERT_EQ(drawing.figures.size(), 4000u); // 100 × Int(40 / 1)
    EXPECT_TRUE(allFigures(drawing, FigureKind::Ellipse));
    const Figure expected{.kind = FigureKind::Ellipse,
                          .from = {2475, 3712.5},
                          .radius = 123.75,
                          .aspect = 1,
                          .width = 1,
                          .colour = {128, 159, 191}}; // Nearest(127.5) = 128 (the even neighbour), 159, 191
    EXPECT_EQ(drawing.figures.front(), expected);
    // One draw too many or too few per circle would shift the last one by 3999 places, 2 modulo
    // the cycle's 7, and change its values.
    EXPECT_EQ(drawing.figures.back(), expected);

    CyclingRandom wide({0.99}, {0.5});
    EXPECT_EQ(drawFigureEffect(3, wide).figures.size(), 100u); // width 21: 100 × Int(40 / 21)
}

// Width and radius are cut to whole numbers here, so 248.5 becomes 248, while effect 3 rounds its
// width.
TEST(RandomFigures, EffectFourKeepsOneRadiusForItsThreeHundredCircles)
{
    // Width Int(0.5 × 20 + 1) = 11, radius Int(0.25 × 990 + 1) = 248; then pen, centre, colour per circle.
    CyclingRandom random({0.5, 0.25}, {0.5, 0.125, 0.875, 0.0, 1.0 - 0x1p-53, 0.5});
    const FigureDrawing drawing = drawFigureEffect(4, random);
    ASSERT_EQ(drawing.figures.size(), 300u);
    EXPECT_EQ(drawing.width, 11);
    for (const Figure& circle : drawing.figures) {
        ASSERT_EQ(circle.kind, FigureKind::Ellipse);
        ASSERT_EQ(circle.radius, 248);
        ASSERT_EQ(circle.width, 11);
        ASSERT_EQ(circle.from, (TwipsXY{1237.5, 8662.5}));
        ASSERT_EQ(circle.colour, (Rgb{0, 255, 128}));
    }
    // Two draws for the whole drawing and six per circle; a radius drawn for each circle would
    // break this total.
    EXPECT_EQ(random.draws(), 2u + 300u * 6u);
}

TEST(RandomFigures, EffectFiveDrawsBoxOutlinesBetweenTwoRandomCorners)
{
    CyclingRandom random({1.0 - 0x1p-53}, segmentDraws);
    const FigureDrawing drawing = drawFigureEffect(5, random);
    ASSERT_EQ(drawing.figures.size(), 100u);
    EXPECT_EQ(drawing.width, 20); // Int(R × 20 + 1) never reaches 21
    EXPECT_TRUE(allFigures(drawing, FigureKind::Box));
    // Box 42 begins after 1 + 42 × 5 draws, at the head of the cycle again, so it has the same
    // values as the first.
    EXPECT_EQ(drawing.figures[42].from, (TwipsXY{2475, 5250}));
    EXPECT_EQ(drawing.figures[42].to, (TwipsXY{1237.5, 2625}));
    EXPECT_EQ(drawing.figures[42].colour, paletteColour(8));
}

// With s = 2 × startDraw, the end angle is t without its sign, and a negative t sets lineToEnd.
// Draws 0.25 and 0.5 give s = 0.5 and t = 0.5 - 1 = -0.5: angle 0.5, with a line. As s cannot be
// negative, lineToStart is false in each row.
struct ArcRow {
    int effect;
    double aspect;
    double startDraw;
    double endDraw; // t = s - 2 × R
    double startAngle;
    double endAngle;
    bool lineToStart;
    bool lineToEnd;
};

class Arcs : public ::testing::TestWithParam<ArcRow> {};

TEST_P(Arcs, KeepOneSizeAndAngleRangeWithALineToANegativeEnd)
{
    const ArcRow& row = GetParam();
    // Width 11, radius Int(0.5 × 990 + 1) = 496, the two angle draws; then pen, centre, colour per arc.
    CyclingRandom random({0.5, 0.5, row.startDraw, row.endDraw}, {0.5, 0.125, 0.25, 0.0, 0.0, 0.0});
    const FigureDrawing drawing = drawFigureEffect(row.effect, random);
    ASSERT_EQ(drawing.figures.size(), 200u);
    EXPECT_TRUE(allFigures(drawing, FigureKind::Arc));
    // The opening draws are used once, so the last arc still has the radius and angles they set.
    const Figure& arc = drawing.figures[199];
    EXPECT_EQ(arc.from, (TwipsXY{1237.5, 2475}));
    EXPECT_EQ(arc.radius, 496);
    EXPECT_EQ(arc.aspect, row.aspect);
    EXPECT_EQ(arc.width, 11);
    EXPECT_DOUBLE_EQ(arc.startAngle, row.startAngle);
    EXPECT_DOUBLE_EQ(arc.endAngle, row.endAngle);
    EXPECT_EQ(arc.lineToStart, row.lineToStart);
    EXPECT_EQ(arc.lineToEnd, row.lineToEnd);
    EXPECT_EQ(arc.colour, (Rgb{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Effects, Arcs,
                         ::testing::Values(ArcRow{6, 4, 0.5, 0.25, 1.0, 0.5, false, false},
                                           ArcRow{6, 4, 0.25, 0.5, 0.5, 0.5, false, true}, // t = -0.5
                                           ArcRow{7, 1, 0.75, 0.125, 1.5, 1.25, false, false},
                                           ArcRow{10, 1, 0.125, 0.875, 0.25, 1.5, false, true}, // t = -1.5
                                           ArcRow{14, 1, 0.0, 0.0, 0.0, 0.0, false, false}));

TEST(RandomFigures, ReseedsThenPicksTheEffectFromOneDraw)
{
    for (int effect = 0; effect < 15; ++effect) {
        // The draw 0.99 makes a wide pen, which keeps the counts small: effect 0 gets width 80 and
        // 100 figures instead of 10000.
        CyclingRandom random({pick(effect, 15), 0.99}, {0.5});
        EXPECT_EQ(drawRandomFigures(random).effect, effect);
        EXPECT_EQ(random.reseeds(), 1);
    }
    // The largest double below 1 must still give 14, since 15 is refused.
    CyclingRandom top({1.0 - 0x1p-53, 0.99}, {0.5});
    EXPECT_EQ(drawRandomFigures(top).effect, 14);
}

TEST(RandomFigures, RefusesAnEffectOutsideZeroToFourteen)
{
    // With no opening, the first draw would already come from the cycle.
    CyclingRandom random({}, {0.5});
    EXPECT_THROW(drawFigureEffect(15, random), std::out_of_range);
    EXPECT_THROW(drawFigureEffect(-1, random), std::out_of_range);
}

} // namespace
} // namespace quorbel
