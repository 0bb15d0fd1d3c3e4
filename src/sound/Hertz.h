#pragma once

#include <compare>
#include <cstdint>

namespace quorbel {

// A pitch in whole hertz, or the difference between two pitches (the step of a sweep, which may be
// negative). The device takes its frequencies in another unit (DeviceFrequency); keeping the two apart
// in their types means neither can be handed where the other is meant.
struct Hertz {
    std::int32_t value = 0;

    constexpr Hertz() = default;
    constexpr explicit Hertz(std::int32_t hertz) : value(hertz) {}

    constexpr auto operator<=>(const Hertz&) const = default;
    constexpr Hertz operator-() const { return Hertz{-value}; }
    constexpr Hertz operator+(Hertz other) const { return Hertz{value + other.value}; }
    constexpr Hertz operator-(Hertz other) const { return Hertz{value - other.value}; }
    constexpr Hertz& operator+=(Hertz other)
    {
        value += other.value;
        return *this;
    }
};

constexpr Hertz operator""_Hz(unsigned long long hertz)
{
    return Hertz{static_cast<std::int32_t>(hertz)};
}

} // namespace quorbel
