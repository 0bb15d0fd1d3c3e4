#include "ClockSeededRandom.h"

#include <chrono>

namespace quorbel {

ClockSeededRandom::ClockSeededRandom()
{
    reseed();
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed) : engine_(seed)
{
}

double ClockSeededRandom::next()
{
    // 32 random bits make R = k / 2^32. With so few significant bits every formula of the program
    // (R times a whole number below 2^17, plus a whole number) is computed exactly, so a draw can
    // never round up to the top of its range, as R = 1 - 2^-53 would.
    return static_cast<double>(engine_() >> 32) * 0x1.0p-32;
}

void ClockSeededRandom::reseed()
{
    // The clock alone could repeat within its resolution, so the old state and a counter are
    // mixed in: two reseeds in the same tick still give different sequences.
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t carried = engine_();
    ++reseedCount_;
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                        static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32),
                        static_cast<std::uint32_t>(reseedCount_)};
    engine_.seed(seeds);
}

} // namespace quorbel
