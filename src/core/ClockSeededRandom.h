#pragma once

#include "core/IRandomSource.h"

#include <cstdint>
#include <functional>
#include <random>

namespace quorbel {

// The real random source: a 64-bit Mersenne Twister reseeded from a high-resolution clock.
class ClockSeededRandom final : public IRandomSource {
public:
    // Where a reseed takes its clock reading from.
    using TickSource = std::function<std::uint64_t()>;

    ClockSeededRandom();
    // A fixed seed, for benchmarks and statistical tests that must repeat.
    explicit ClockSeededRandom(std::uint64_t seed);
    // A fixed seed and a clock of the caller's, so that what a reseed mixes in can be tested.
    ClockSeededRandom(std::uint64_t seed, TickSource ticks);

    double next() override;
    void reseed() override;

    // The high-resolution clock's reading, in its own ticks.
    static std::uint64_t clockTicks();

private:
    std::mt19937_64 engine_;
    TickSource ticks_;
};

} // namespace quorbel
