#pragma once

#include <cmath>
#include <cstdint>

namespace quorbel {

// The largest whole number not above x.
inline std::int32_t Int(double x)
{
    return static_cast<std::int32_t>(std::floor(x));
}

// x rounded to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline std::int32_t Nearest(double x)
{
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        return static_cast<std::int32_t>(down + 1.0);
    return static_cast<std::int32_t>(down);
}

} // namespace quorbel
