#pragma once

#include <cstdint>

namespace quorbel {

// An opened SDL audio output: 16-bit mono at the rate SDL gave.
struct SdlOutput {
    std::uint32_t id = 0;
    int sampleRate = 0;
    // Bytes in one of SDL's buffers, the amount its audio thread takes from the queue at a time.
    std::uint32_t bufferBytes = 0;
};

} // namespace quorbel
