#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quorbel::classicDrawing {

// Rings of one pixel laid inside `rect`, `width` of them: top and left edges in `topLeft`, bottom and right edges
// in `bottomRight`. The top-right and bottom-left corner pixels go to `bottomRight`, as on a lit 3-D edge.
void drawBevel(QPainter& painter, const QRect& rect, int width, const QColor& topLeft, const QColor& bottomRight);

// A one-pixel outline with its four corner pixels left out, the rounded look of a push button's frame.
void drawButtonFrame(QPainter& painter, const QRect& rect, const QColor& colour);

// The keyboard-focus marker: a rectangle of alternate dots.
void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& colour);

// The keyboard-focus marker for a picture: a band two pixels wide along the inside of `rect`, checkered in black and
// white pixels. Whatever colour lies beneath, one of the two stands out from it, and the checkered pattern does not
// blend into a picture's own lines.
void drawPictureFocusBand(QPainter& painter, const QRect& rect);

} // namespace quorbel::classicDrawing
