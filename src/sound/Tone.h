#pragma once

#include "Hertz.h"

#include <cstdint>

namespace quorbel {

// One tone of an effect: a pitch and a length in device units (1 ms each).
struct Tone {
    Hertz frequency{};
    std::int16_t duration = 0;

    constexpr bool operator==(const Tone&) const = default;
};

} // namespace quorbel
