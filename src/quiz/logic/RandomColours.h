#pragma once

#include "core/IRandomSource.h"
#include "core/Rounding.h"
#include "design/Palette16.h"
#include "design/Rgb.h"

#include <cstdint>

namespace quorbel {

// A palette index 0 to 15 from one draw, Nearest(R × 15): 0 and 15 come half as often as the others.
inline int drawPaletteIndex(IRandomSource& random)
{
    return Nearest(random.next() * 15);
}

inline Rgb drawPaletteColour(IRandomSource& random)
{
    return paletteColour(drawPaletteIndex(random));
}

// Any colour: red, green and blue drawn in that order, each Nearest(R × 255).
inline Rgb drawAnyColour(IRandomSource& random)
{
    const auto channel = [&random] { return static_cast<std::uint8_t>(Nearest(random.next() * 255)); };
    const std::uint8_t red = channel();
    const std::uint8_t green = channel();
    const std::uint8_t blue = channel();
    return {red, green, blue};
}

} // namespace quorbel
