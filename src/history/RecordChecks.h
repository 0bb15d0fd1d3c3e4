#pragma once

#include "core/UserText.h"
#include "history/HistoryRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel::history {

// What this program writes into a history, and so all that it accepts from one read back, from its own folder or
// from another machine's: a value outside these is not one of its records, whatever the file that holds it. The
// history file's reader and the CSV reader both check every record they read against these.
namespace written {

// A session asks 1 to 50 questions; the answers sit at A to D, the operations are numbered 1 to 4.
inline constexpr int mostQuestions = 50;
// A child may pick again and again; more picks than this on one question are no child's.
inline constexpr std::size_t mostPicks = 1000;
// Calendar times from 1970 to 2100, in ms; durations (a pick, NEXT QUESTION, a session) of at most 1000 days.
inline constexpr WallTimeMs earliestTime = 0;
inline constexpr WallTimeMs latestTime = 4102444800000;
inline constexpr std::int64_t longestMs = 1000LL * 24 * 3600 * 1000;
// The numbers of a session's range (the settings file's, which the generator only takes within these).
inline constexpr std::int32_t largestOperand = 46340;
// Texts in characters: the name box takes 32767; a sentence of the templates is a few hundred at most; a session's
// tag is a UUID (letters, digits and hyphens).
inline constexpr std::size_t longestName = 32767;
inline constexpr std::size_t longestSentence = 1000;
inline constexpr std::size_t longestTag = 64;
inline constexpr std::size_t longestNotice = 1000;
// The child's name a history carries, as the school's server keeps it too, and the practice setting's line.
inline constexpr std::size_t longestChildName = 200;
inline constexpr std::size_t longestPracticeText = 200;

} // namespace written

// Each fault is a text for the user (english() writes it as the program always has), the values it names quoted.

// Why a session, with the tallies of its questions, is not one this program writes; none when it could be.
std::optional<UserText> sessionFault(const SessionRecord& session);
// Why a question with its picks is not one this program writes; none when it could be.
std::optional<UserText> questionFault(const QuestionRecord& question);
// Why a notice the program left in the history is not one it writes.
std::optional<UserText> noticeFault(std::string_view text);

// Why a child's name is not one the program keeps in a history: empty, longer than longestChildName characters,
// not UTF-8, with a control character (a line break, a tab) or space at either end.
std::optional<UserText> childNameFault(std::string_view name);
// Why a practice setting's text is not one the program writes: empty, longer than longestPracticeText characters,
// not UTF-8 or with a control character.
std::optional<UserText> practiceTextFault(std::string_view text);

// Whether the text is UTF-8 of at most `most` characters.
bool isTextOfAtMost(std::string_view text, std::size_t most);

} // namespace quorbel::history
