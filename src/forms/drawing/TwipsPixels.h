/*
 * Converts points, sizes and rectangles from twips to pixels, each component on its own.
 */
#pragma once

#include "design/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorbel {

// A design's twips as Qt's device-independent pixels.
inline QPoint toPixels(TwipsPoint point)
{
    return {pixelsFromTwips(point.x), pixelsFromTwips(point.y)};
}

inline QSize toPixels(TwipsSize size)
{
    return {pixelsFromTwips(size.width), pixelsFromTwips(size.height)};
}

// The right edge follows from the converted left and width; it is not converted itself, so any
// rounding in those two shows there.
inline QRect toPixels(TwipsRect rect)
{
    return {pixelsFromTwips(rect.left), pixelsFromTwips(rect.top), pixelsFromTwips(rect.width),
            pixelsFromTwips(rect.height)};
}

} // namespace quorbel
