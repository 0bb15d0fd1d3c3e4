#pragma once

namespace quorbel {

// Window geometry is designed in twips, 15 to a pixel at 96 dots per inch. Pixels here are Qt's
// device-independent pixels, so the layout keeps its proportions on high-DPI screens.
inline constexpr int twipsPerPixel = 15;

// Rounds to the nearest pixel, negative values as their magnitudes (symmetric about zero). Fifteen twips to a pixel
// is odd, so no whole number of twips lies on a half pixel.
constexpr int pixelsFromTwips(int twips)
{
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

struct TwipsPoint {
    int x = 0;
    int y = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace quorbel
