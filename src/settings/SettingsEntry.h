#pragma once

#include "core/UserText.h"
#include "settings/NumberFormat.h"
#include "settings/SessionSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// The prompts of the three input boxes that set the number range and the session length, behind RE-INITIAL.
//: RE-INITIAL's first input box. Flintwise is the name the program gives itself here, kept as it is.
inline constexpr TextSource largestPromptText = QUORBEL_TEXT(
    "OperationForm",
    "Flintwise randomly displays math problems with numbers between the largest and smallest number that you "
    "enter now.\nEnter the largest number, between 3 and 999, then select OK to continue.");
//: RE-INITIAL's third input box, in capitals.
inline constexpr TextSource problemsPerSessionPromptText = QUORBEL_TEXT(
    "OperationForm", "HOW MANY MATH PROBLEMS DO YOU WANT TO DO IN THIS SESSION?  ENTER NUMBER BETWEEN 1 AND 50.");
// The second prompt names the largest number just chosen.
UserText smallestPromptText(std::int32_t largest);

// The prompts in English.
inline constexpr std::string_view largestPrompt = largestPromptText.source;
inline constexpr std::string_view problemsPerSessionPrompt = problemsPerSessionPromptText.source;
std::string smallestPrompt(std::int32_t largest);

// One input box: shows the prompt with the default reply in its edit field and returns the reply as typed, or
// nothing after Cancel.
using AskTextReply = std::function<std::optional<std::string>(const UserText& prompt, std::int32_t defaultReply)>;
// The same with the prompt in English.
using AskReply = std::function<std::optional<std::string>(const std::string& prompt, std::int32_t defaultReply)>;

// Asks for the largest number, the smallest number and the problems per session, in that order, reads each reply
// in the system's number format and holds it to its limits. A reply that is no number, Cancel included, counts as
// the default reply of its box, so all three boxes are always asked and every value returned is within its limits.
SessionSettings enterSessionSettings(const AskTextReply& ask, const NumberFormat& systemFormat);
SessionSettings enterSessionSettings(const AskReply& ask, const NumberFormat& systemFormat);

} // namespace quorbel
