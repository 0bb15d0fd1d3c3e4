#pragma once

#include "design/Palette16.h"
#include "design/Rgb.h"

namespace quorbel::designColour {

// The palette colours the windows are designed with, by their names in the palette.
inline constexpr Rgb blue = paletteColour(1);
inline constexpr Rgb lightGrey = paletteColour(7);
inline constexpr Rgb grey = paletteColour(8);
inline constexpr Rgb lightBlue = paletteColour(9);
inline constexpr Rgb lightGreen = paletteColour(10);
inline constexpr Rgb lightRed = paletteColour(12);
inline constexpr Rgb lightMagenta = paletteColour(13);
inline constexpr Rgb yellow = paletteColour(14);

// Pale tints, between a palette colour and white, that the palette does not hold.
inline constexpr Rgb paleYellow{255, 255, 128};
inline constexpr Rgb paleGreen{128, 255, 128};
inline constexpr Rgb paleCyan{128, 255, 255};
inline constexpr Rgb cream{255, 255, 192};

} // namespace quorbel::designColour
