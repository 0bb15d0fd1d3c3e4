#pragma once

#include "facts/FirstPick.h"

#include <cstdint>

namespace quorbel::facts {

// One asking of a fact that counts: a question answered with a pick or passed with NEXT QUESTION. Its moment is
// its session's start and its number in the session; its fact and child are those of the run it is stored in.
struct Attempt {
    static constexpr std::uint32_t noPick = UINT32_MAX;

    std::uint32_t session = 0;     // in the table's sessions, which are oldest first
    std::uint32_t firstPickMs = 0; // `noPick` when passed
    std::uint16_t question = 0;
    FirstPick pick = FirstPick::Right; // never `NotAnswered`

    friend bool operator==(const Attempt&, const Attempt&) = default;
};

static_assert(sizeof(Attempt) == 12, "an attempt stays small: a class holds some 300,000");

} // namespace quorbel::facts
