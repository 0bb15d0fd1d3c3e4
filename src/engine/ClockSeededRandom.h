#pragma once

#include "IRandomSource.h"

#include <cstdint>
#include <random>

namespace quorbel {

// The real random source: a 64-bit Mersenne Twister reseeded from a high-resolution clock.
class ClockSeededRandom final : public IRandomSource {
public:
    ClockSeededRandom();
    // A fixed seed, for benchmarks and statistical tests that must repeat.
    explicit ClockSeededRandom(std::uint64_t seed);

    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t reseedCount_ = 0;
};

} // namespace quorbel
