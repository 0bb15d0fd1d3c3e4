#pragma once

#include <cstdint>

namespace quorbel {

// A colour as red, green and blue, each 0 to 255.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace quorbel
