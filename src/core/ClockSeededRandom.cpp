#include "core/ClockSeededRandom.h"

#include <chrono>
#include <utility>

namespace quorbel {

ClockSeededRandom::ClockSeededRandom() : ticks_(&ClockSeededRandom::clockTicks)
{
    reseed();
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed) : ClockSeededRandom(seed, &ClockSeededRandom::clockTicks)
{
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed, TickSource ticks) : engine_(seed), ticks_(std::move(ticks))
{
}

std::uint64_t ClockSeededRandom::clockTicks()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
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
    // The clock alone could repeat within its resolution, so the old state is mixed in: two reseeds
    // in the same tick still give different sequences, because the first one moved the state on.
    const std::uint64_t ticks = ticks_();
    const std::uint64_t carried = engine_();
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                        static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32)};
    engine_.seed(seeds);
}

} // namespace quorbel
