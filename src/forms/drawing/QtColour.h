/*
 * Converts an Rgb to an opaque QColor, channel by channel.
 */
#pragma once

#include "design/Rgb.h"

#include <QColor>

namespace quorbel {

inline QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace quorbel
