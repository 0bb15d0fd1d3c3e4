#pragma once

#include "design/Rgb.h"

namespace quorbel {

// The system colours of the standard colour scheme that the windows are designed for. They are fixed here,
// not taken from the desktop's theme, so that a dark theme cannot turn the picture boxes black.
namespace systemColour {
inline constexpr Rgb windowBackground{255, 255, 255};
inline constexpr Rgb windowText{0, 0, 0};
inline constexpr Rgb buttonFace{192, 192, 192};
inline constexpr Rgb buttonHighlight{255, 255, 255};
inline constexpr Rgb buttonShadow{128, 128, 128};
inline constexpr Rgb frame{0, 0, 0};
} // namespace systemColour

} // namespace quorbel
