#pragma once

#include "core/IRandomSource.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorbel::testing {

// A random source that hands out the given R values in order, so a test can force every draw.
// Running past the script is a fault in the test, reported by an exception.
class ScriptedRandom final : public IRandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

    void append(std::vector<double> more) { values_.insert(values_.end(), more.begin(), more.end()); }

    double next() override
    {
        if (position_ >= values_.size())
            throw std::out_of_range("ScriptedRandom: more draws than scripted");
        return values_[position_++];
    }

    void reseed() override { ++reseeds_; }

    std::size_t drawsTaken() const { return position_; }
    std::size_t drawsLeft() const { return values_.size() - position_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<double> values_;
    std::size_t position_ = 0;
    int reseeds_ = 0;
};

// The R that makes Int(R * range) come out as k: the middle of k's interval.
inline double pick(int k, int range)
{
    return (k + 0.5) / range;
}

} // namespace quorbel::testing
