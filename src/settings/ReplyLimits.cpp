/*
 * Turns an optional number into a usable setting, putting the default in for a missing one before
 * the limits apply.
 */
#include "ReplyLimits.h"

namespace quorbel {

std::int32_t limitLargest(std::optional<std::int32_t> reply)
{
    std::int32_t largest = reply.value_or(largestDefaultReply);
    if (largest > 999)
        largest = 999;
    if (largest < 3)
        largest = 3;
    return largest;
}

std::int32_t limitSmallest(std::optional<std::int32_t> reply, std::int32_t largest)
{
    std::int32_t smallest = reply.value_or(smallestDefaultReply);
    if (smallest > largest)
        smallest = largest;
    // The default reply 1 becomes 2 here. The result cannot pass largest as long as that came from
    // limitLargest, which gives at least 3.
    if (smallest < 2)
        smallest = 2;
    return smallest;
}

std::int32_t limitProblemsPerSession(std::optional<std::int32_t> reply)
{
    const std::int32_t problems = reply.value_or(problemsPerSessionDefaultReply);
    if (problems > 50 || problems < 1)
        return 50;
    return problems;
}

} // namespace quorbel
