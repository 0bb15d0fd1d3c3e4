#pragma once

#include "design/Rgb.h"

#include <vector>

namespace quorbel {

// A point on the window's background, in twips from the top left of the client area; fractions are kept.
struct TwipsXY {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const TwipsXY&, const TwipsXY&) = default;
};

enum class FigureKind {
    Dot,     // a dot as wide as the pen, at `from`
    Line,    // a straight line from `from` to `to`
    Box,     // the outline of the rectangle with opposite corners `from` and `to`
    Ellipse, // a whole ellipse (a circle at aspect 1) around `from`
    Arc,     // part of that ellipse, from `startAngle` counter-clockwise to `endAngle`
};

// One figure drawn on the window's background.
struct Figure {
    FigureKind kind = FigureKind::Dot;
    TwipsXY from{};        // the dot; a line's or a box's first corner; an ellipse's or an arc's centre
    TwipsXY to{};          // a line's other end; a box's opposite corner
    double radius = 0;     // ellipse and arc: the half axis along the longer axis, in twips
    double aspect = 1;     // ellipse and arc: height over width
    double startAngle = 0; // arc: radians counter-clockwise from the positive x axis, to the arc's end point
    double endAngle = 0;
    bool lineToStart = false; // arc: a straight line from the centre to the arc's start as well
    bool lineToEnd = false;   // and to its end
    int width = 1;            // pen width, in pixels
    Rgb colour{};

    friend bool operator==(const Figure&, const Figure&) = default;
};

// What one picture effect drew.
struct FigureDrawing {
    int effect = 0; // 0 to 14
    int width = 1;  // the effect's pen width
    std::vector<Figure> figures;
};

} // namespace quorbel
