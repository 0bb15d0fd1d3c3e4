#pragma once

#include <cstdint>

namespace quorbel {

// One tone of an effect: a pitch in hertz and a length in device units (1 ms each).
struct Tone {
    std::int32_t frequency = 0;
    std::int16_t duration = 0;

    bool operator==(const Tone&) const = default;
};

} // namespace quorbel
