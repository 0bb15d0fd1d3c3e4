#pragma once

#include <cstdint>
#include <optional>

namespace quorbel {

// What each of the three input boxes of RE-INITIAL shows in its edit field to begin with. A reply that
// is no number counts as the default reply of its box, and then passes that box's limits.
inline constexpr std::int32_t largestDefaultReply = 9;
inline constexpr std::int32_t smallestDefaultReply = 1;
inline constexpr std::int32_t problemsPerSessionDefaultReply = 50;

// The first box: above 999 becomes 999, then below 3 becomes 3.
std::int32_t limitLargest(std::optional<std::int32_t> reply);

// The second box, after the first: above `largest` becomes `largest`, then below 2 becomes 2.
std::int32_t limitSmallest(std::optional<std::int32_t> reply, std::int32_t largest);

// The third box: anything outside 1 to 50, on either side, becomes 50.
std::int32_t limitProblemsPerSession(std::optional<std::int32_t> reply);

} // namespace quorbel
