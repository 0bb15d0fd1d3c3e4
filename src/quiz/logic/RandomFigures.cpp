#include "quiz/logic/RandomFigures.h"

#include "core/RandomDraw.h"
#include "core/Rounding.h"
#include "quiz/logic/RandomColours.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorbel {

namespace {

constexpr int effectCount = 15;

// Figures spread over 9900 × 7000 twips, a little more than the window; circles and arcs over 9900 × 9900, so
// many of them lie below the window and show only in part or not at all.
constexpr double spreadWidth = 9900;
constexpr double spreadHeight = 7000;
constexpr double circleSpreadHeight = 9900;
constexpr double largestRadius = 990;

class EffectDraws {
public:
    EffectDraws(IRandomSource& random, FigureDrawing& drawing) : random_(random), drawing_(drawing) {}

    double r() { return random_.next(); }

    // A pen width from a draw: Nearest(R × span + 1) or Int(R × span + 1).
    int nearestWidth(int span) { return drawing_.width = Nearest(r() * span + 1); }
    int wholeWidth(int span) { return drawing_.width = Int(r() * span + 1); }

    TwipsXY point() { return pointIn(spreadHeight); }
    TwipsXY circleCentre() { return pointIn(circleSpreadHeight); }

    // The pen colour set before each figure; circles and arcs draw it too but take a colour of their own.
    Rgb penColour() { return drawPaletteColour(random_); }
    Rgb anyColour() { return drawAnyColour(random_); }

    void expect(int figures) { drawing_.figures.reserve(static_cast<std::size_t>(figures)); }

    void add(Figure figure)
    {
        figure.width = drawing_.width;
        drawing_.figures.push_back(figure);
    }

    void dot()
    {
        const Rgb colour = penColour();
        add({.kind = FigureKind::Dot, .from = point(), .colour = colour});
    }
    void segment(FigureKind kind)
    {
        const Rgb colour = penColour();
        const TwipsXY from = point();
        const TwipsXY to = point();
        add({.kind = kind, .from = from, .to = to, .colour = colour});
    }
    // A circle around a random centre; its radius, unless the effect keeps one for all, drawn after the centre.
    void circle(std::optional<double> keptRadius = std::nullopt)
    {
        penColour();
        const TwipsXY centre = circleCentre();
        const double radius = keptRadius ? *keptRadius : r() * largestRadius;
        add({.kind = FigureKind::Ellipse, .from = centre, .radius = radius, .colour = anyColour()});
    }

private:
    TwipsXY pointIn(double height)
    {
        const double x = r() * spreadWidth;
        const double y = r() * height;
        return {x, y};
    }

    IRandomSource& random_;
    FigureDrawing& drawing_;
};

// Arcs of one ellipse size and one angle range at random places. A negative angle stands for its magnitude and
// adds a line from the centre to that end of the arc.
void drawArcs(EffectDraws& draws, double aspect)
{
    draws.wholeWidth(20);
    const double radius = Int(draws.r() * largestRadius + 1);
    const double start = draws.r() * 2;
    const double end = start - 2 * draws.r();
    for (int i = 0; i < 200; ++i) {
        draws.penColour();
        const TwipsXY centre = draws.circleCentre();
        draws.add({.kind = FigureKind::Arc,
                   .from = centre,
                   .radius = radius,
                   .aspect = aspect,
                   .startAngle = std::abs(start),
                   .endAngle = std::abs(end),
                   .lineToStart = start < 0,
                   .lineToEnd = end < 0,
                   .colour = draws.anyColour()});
    }
}

void drawEffect(int effect, EffectDraws& draws)
{
    switch (effect) {
    case 0: {
        const int dots = 100 * (100 / draws.nearestWidth(80));
        draws.expect(dots);
        for (int i = 0; i < dots; ++i) {
            draws.dot();
        }
        return;
    }
    case 1: {
        const int lines = 10 * (100 / draws.nearestWidth(20));
        draws.expect(lines);
        for (int i = 0; i < lines; ++i) {
            draws.segment(FigureKind::Line);
        }
        return;
    }
    case 2: {
        // Nothing at the widest pen, 21: 20 / 21 is 0.
        const int pairs = 100 * (20 / draws.nearestWidth(20));
        draws.expect(2 * pairs);
        for (int i = 0; i < pairs; ++i) {
            draws.dot();
            draws.segment(FigureKind::Line);
        }
        return;
    }
    case 3: {
        const int circles = 100 * (40 / draws.nearestWidth(20));
        draws.expect(circles);
        for (int i = 0; i < circles; ++i) {
            draws.circle();
        }
        return;
    }
    case 4: {
        draws.wholeWidth(20);
        const double radius = Int(draws.r() * largestRadius + 1);
        draws.expect(300);
        for (int i = 0; i < 300; ++i) {
            draws.circle(radius);
        }
        return;
    }
    case 5:
        draws.wholeWidth(20);
        draws.expect(100);
        for (int i = 0; i < 100; ++i) {
            draws.segment(FigureKind::Box);
        }
        return;
    case 6:
        drawArcs(draws, 4);
        return;
    default:
        drawArcs(draws, 1);
        return;
    }
}

} // namespace

FigureDrawing drawRandomFigures(IRandomSource& random)
{
    random.reseed();
    return drawFigureEffect(drawBelow(random, effectCount), random);
}

FigureDrawing drawFigureEffect(int effect, IRandomSource& random)
{
    if (effect < 0 || effect >= effectCount) {
        throw std::out_of_range("picture effect outside 0 to 14");
    }
    FigureDrawing drawing;
    drawing.effect = effect;
    EffectDraws draws(random, drawing);
    drawEffect(effect, draws);
    return drawing;
}

} // namespace quorbel
