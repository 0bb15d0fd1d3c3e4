#include "results/logic/RandomBackground.h"

#include "core/Rounding.h"

#include <cstdint>

namespace quorbel {

namespace {

std::uint8_t drawComponent(IRandomSource& random)
{
    // R < 1 keeps R × 255 below 255, so the rounded value lies in 0 .. 255.
    return static_cast<std::uint8_t>(Nearest(random.next() * 255.0));
}

} // namespace

Rgb randomBackground(IRandomSource& random)
{
    Rgb colour;
    colour.red = drawComponent(random);
    colour.green = drawComponent(random);
    colour.blue = drawComponent(random);
    return colour;
}

} // namespace quorbel
