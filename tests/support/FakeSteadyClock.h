#pragma once

#include "core/ISteadyClock.h"

#include <chrono>

namespace quorbel::testing {

// A clock that moves on by a fixed step each time it is read.
class FakeSteadyClock final : public ISteadyClock {
public:
    explicit FakeSteadyClock(std::chrono::milliseconds step = std::chrono::milliseconds(0)) : step_(step) {}

    // How far each later reading moves on.
    void setStep(std::chrono::milliseconds step) { step_ = step; }

    std::chrono::steady_clock::time_point now() override
    {
        const auto current = time_;
        time_ += step_;
        return current;
    }

private:
    std::chrono::milliseconds step_;
    std::chrono::steady_clock::time_point time_{};
};

} // namespace quorbel::testing
