#pragma once

#include "facts/FirstPick.h"

#include <optional>

namespace quorbel::facts {

// Questions answered and those of them right at the first pick. A share of nothing answered is no share at all,
// not 0 %: a session left on its first question counts nothing.
struct Share {
    int answered = 0;
    int right = 0;

    void add(FirstPick pick)
    {
        if (countsForShare(pick)) {
            ++answered;
            right += pick == FirstPick::Right ? 1 : 0;
        }
    }
    Share& operator+=(const Share& other)
    {
        answered += other.answered;
        right += other.right;
        return *this;
    }
    int missed() const { return answered - right; }
    // In percent; none when nothing was answered.
    std::optional<double> percent() const
    {
        return answered > 0 ? std::optional<double>(100.0 * right / answered) : std::nullopt;
    }

    friend bool operator==(const Share&, const Share&) = default;
};

} // namespace quorbel::facts
