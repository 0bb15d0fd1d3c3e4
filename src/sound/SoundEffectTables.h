#pragma once

#include "SoundEffect.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorbel {

// The buzz after a wrong pick: 2 passes of the queued run 200 Hz for 150, 100 Hz for 100, 80 Hz for 90.
extern const SoundEffect wrongBuzzEffect;

// The twelve reward melodies, melody00 to melody11 in that order.
extern const std::array<SoundEffect, 12> rewardMelodies;

// The melody a reward plays for the draw x = Nearest(R × 35), 0 to 35: melody x below 10, melody10
// for 10 to 25, melody11 for 26 to 35.
std::size_t rewardMelodyIndex(std::int32_t x);

} // namespace quorbel
