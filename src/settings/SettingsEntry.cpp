/*
 * Runs the three input boxes in turn and builds a SessionSettings from the replies. askNumber
 * shows one box and reads its reply as a number or nothing; a limit function then settles the
 * value, taking over when there is none.
 */
#include "settings/SettingsEntry.h"

#include "settings/ReplyLimits.h"
#include "settings/ReplyValue.h"

namespace quorbel {
namespace {

std::optional<std::int32_t> askNumber(const AskTextReply& ask, const UserText& prompt, std::int32_t defaultReply,
                                      const NumberFormat& format)
{
    const std::optional<std::string> reply = ask(prompt, defaultReply);
    // Cancel and a reply that is no number both end as nullopt, so the limit functions treat them
    // alike.
    return reply ? replyValue(*reply, format) : std::nullopt;
}

} // namespace

UserText smallestPromptText(std::int32_t largest)
{
    //: RE-INITIAL's second input box; %1 is the largest number just entered.
    return UserText(QUORBEL_TEXT("OperationForm",
                                 "Enter the smallest number, between 2 and  %1, then select OK to continue."))
        .arg(UserText::number(largest));
}

std::string smallestPrompt(std::int32_t largest)
{
    return english(smallestPromptText(largest));
}

SessionSettings enterSessionSettings(const AskTextReply& ask, const NumberFormat& systemFormat)
{
    SessionSettings entered;
    // The largest number has to be settled first, limits included: the second prompt names it and
    // limitSmallest takes it as its bound.
    entered.largest = limitLargest(askNumber(ask, largestPromptText, largestDefaultReply, systemFormat));
    entered.smallest = limitSmallest(
        askNumber(ask, smallestPromptText(entered.largest), smallestDefaultReply, systemFormat), entered.largest);
    entered.problemsPerSession = limitProblemsPerSession(
        askNumber(ask, problemsPerSessionPromptText, problemsPerSessionDefaultReply, systemFormat));
    return entered;
}

SessionSettings enterSessionSettings(const AskReply& ask, const NumberFormat& systemFormat)
{
    // Capturing by reference is enough, as the wrapper is used only during this call.
    return enterSessionSettings(
        [&ask](const UserText& prompt, std::int32_t defaultReply) { return ask(english(prompt), defaultReply); },
        systemFormat);
}

} // namespace quorbel
