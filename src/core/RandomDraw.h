#pragma once

#include "core/IRandomSource.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace quorbel {

// One of the n whole numbers 0 .. n - 1, from one draw: Int(R × n). R × n can round up to n when R lies
// within a rounding step of 1 (R = 1 - 2^-53 and n = 5 give exactly 5), so the result is held below n:
// any source that keeps its promise of 0 <= R < 1 draws inside the range. n must be at least 1.
inline std::int32_t drawBelow(IRandomSource& random, std::int32_t n)
{
    return std::min(Int(random.next() * n), n - 1);
}

} // namespace quorbel
