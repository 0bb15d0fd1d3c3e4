/*
 * Runs the three input boxes through the caller's ask function. Each reply is parsed by askNumber
 * and then held to its range by the matching limit function.
 */
#include "settings/SettingsEntry.h"

#include "settings/ReplyLimits.h"
#include "settings/ReplyValue.h"

namespace quorbel {
namespace {

std::optional<std::int32_t> askNumber(const AskReply& ask, const std::string& prompt, std::int32_t defaultReply,
                                      const NumberFormat& format)
{
    const std::optional<std::string> reply = ask(prompt, defaultReply);
    // Cancel and unreadable text both end as nullopt, which the limit functions replace with the
    // default.
    return reply ? replyValue(*reply, format) : std::nullopt;
}

} // namespace

std::string smallestPrompt(std::int32_t largest)
{
    return "Enter the smallest number, between 2 and  " + std::to_string(largest) + ", then select OK to continue.";
}

SessionSettings enterSessionSettings(const AskReply& ask, const NumberFormat& systemFormat)
{
    SessionSettings entered;
    entered.largest = limitLargest(askNumber(ask, std::string(largestPrompt), largestDefaultReply, systemFormat));
    // Needs the limited largest for both prompt and upper bound: after a first reply of 2000, this
    // box offers 2 to 999.
    entered.smallest = limitSmallest(
        askNumber(ask, smallestPrompt(entered.largest), smallestDefaultReply, systemFormat), entered.largest);
    entered.problemsPerSession = limitProblemsPerSession(
        askNumber(ask, std::string(problemsPerSessionPrompt), problemsPerSessionDefaultReply, systemFormat));
    return entered;
}

} // namespace quorbel
