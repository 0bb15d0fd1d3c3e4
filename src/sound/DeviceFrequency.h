#pragma once

#include "Hertz.h"

#include <compare>
#include <cstdint>

namespace quorbel {

// A frequency as the sound device takes it: a 32-bit fixed-point number of hertz with 16 fraction
// bits, that is hertz × 65536. Every pitch of the effects is below 6000 Hz, so it always fits.
struct DeviceFrequency {
    std::uint32_t fixedPoint = 0;

    constexpr auto operator<=>(const DeviceFrequency&) const = default;

    // Whole hertz in the high 16 bits, no fraction.
    static constexpr DeviceFrequency of(Hertz hertz) { return {static_cast<std::uint32_t>(hertz.value) << 16}; }

    constexpr double hertz() const { return fixedPoint / 65536.0; }
};

} // namespace quorbel
