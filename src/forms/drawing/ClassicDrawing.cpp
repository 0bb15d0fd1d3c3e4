/*
 * Paints the edges and focus markers of classic controls as small filled rectangles. The functions
 * share no state and use no pen, so the painter's pen and brush neither matter nor change. Each
 * stays inside its rectangle, whose right() and bottom() are the last pixels within it.
 */
#include "forms/drawing/ClassicDrawing.h"

#include <QPainter>

namespace quorbel::classicDrawing {

void drawBevel(QPainter& painter, const QRect& rect, int width, const QColor& topLeft, const QColor& bottomRight)
{
    for (int ring = 0; ring < width; ++ring) {
        const QRect r = rect.adjusted(ring, ring, -ring, -ring);
        // A bevel too wide for the rectangle stops early: on 5 by 5 pixels the rings measure 5, 3
        // and 1, and a fourth would be inverted.
        if (r.width() <= 0 || r.height() <= 0) {
            return;
        }
        // The top and left runs stop one pixel short, leaving the shared corners to the other two
        // edges.
        painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
}

void drawButtonFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // Below 3 pixels, a side without its two corners has no length left.
    if (rect.width() < 3 || rect.height() < 3) {
        return;
    }
    painter.fillRect(rect.left() + 1, rect.top(), rect.width() - 2, 1, colour);
    painter.fillRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1, colour);
    painter.fillRect(rect.left(), rect.top() + 1, 1, rect.height() - 2, colour);
    painter.fillRect(rect.right(), rect.top() + 1, 1, rect.height() - 2, colour);
}

void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // Every other pixel of the outline, in a checkerboard phase so that the corners line up.
    const auto dot = [&](int x, int y) {
        // Counted from the rectangle's own corner, so the pattern moves with it: along the top
        // edge, offsets 0, 2 and 4 are painted.
        if ((x - rect.left() + y - rect.top()) % 2 == 0) {
            painter.fillRect(x, y, 1, 1, colour);
        }
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

void drawPictureFocusBand(QPainter& painter, const QRect& rect)
{
    constexpr int bandWidth = 2;
    const auto square = [&](int x, int y) {
        // The phase comes from the outer rectangle for both rings, so the inner one continues the
        // checkerboard: offset (1, 1) is black, (1, 0) above it white.
        const bool black = (x - rect.left() + y - rect.top()) % 2 == 0;
        painter.fillRect(x, y, 1, 1, black ? Qt::black : Qt::white);
    };
    for (int ring = 0; ring < bandWidth; ++ring) {
        const QRect r = rect.adjusted(ring, ring, -ring, -ring);
        if (r.width() <= 0 || r.height() <= 0) {
            return;
        }
        for (int x = r.left(); x <= r.right(); ++x) {
            square(x, r.top());
            square(x, r.bottom());
        }
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            square(r.left(), y);
            square(r.right(), y);
        }
    }
}

} // namespace quorbel::classicDrawing
