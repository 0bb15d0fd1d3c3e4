/*
 * Tells whether the values of a record lie within the limits in `written` and agree with each
 * other, and if not, gives a message for the first fault found. No fault is an empty optional. A
 * session is judged by its own fields, then its result, then its tallies; questions, notices,
 * names and practice settings each have a check of their own. The order of tests matters, because
 * later ones divide up, index or compare by values that earlier ones have bounded. Nothing is
 * changed or kept between calls.
 */
#include "history/RecordChecks.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace quorbel::history {

namespace {

using Fault = std::optional<UserText>;

// A value as a message shows it: in quotes, cut short after a few dozen bytes.
std::string quoted(std::string_view text)
{
    // A text of 40 bytes is shown whole; one of 41 shows its first 40 and an ellipsis.
    constexpr std::size_t shown = 40;
    std::string out = "\"";
    out += text.substr(0, shown);
    return out + (text.size() > shown ? "…\"" : "\"");
}

// Both ends are allowed. The 64-bit parameters let narrower counts and times be compared without
// loss.
bool within(std::int64_t value, std::int64_t least, std::int64_t most)
{
    return value >= least && value <= most;
}

bool isTime(WallTimeMs at)
{
    return within(at, written::earliestTime, written::latestTime);
}

bool isDuration(std::int64_t ms)
{
    return within(ms, 0, written::longestMs);
}

bool isTag(std::string_view uuid)
{
    if (uuid.empty() || uuid.size() > written::longestTag) {
        return false;
    }
    for (const char c : uuid) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) {
            return false;
        }
    }
    return true;
}

// "NN.NN%" from "0.00%" to "100.00%", in hundredths of a percent; none for any other text.
std::optional<int> hundredthsOf(std::string_view text)
{
    const std::size_t point = text.find('.');
    // The length is fixed by the place of the point: "7.50%" has it at 1 and is 5 long, "100.00%"
    // at 3 and is 7 long. This also makes sure that the two places read after the point exist.
    if (point == std::string_view::npos || point == 0 || point > 3 || text.size() != point + 4 || text.back() != '%') {
        return std::nullopt;
    }
    int whole = 0;
    int hundredths = 0;
    const char* begin = text.data();
    // The parse must stop exactly at the point, so "1x.00%" is refused.
    if (std::from_chars(begin, begin + point, whole).ptr != begin + point || text[1 + point] < '0' ||
        text[1 + point] > '9' || text[2 + point] < '0' || text[2 + point] > '9') {
        return std::nullopt;
    }
    hundredths = (text[1 + point] - '0') * 10 + (text[2 + point] - '0');
    // "83.33%" gives 8333; "100.01%" gives 10001 and is refused.
    const int value = whole * 100 + hundredths;
    return value <= 10000 ? std::optional<int>(value) : std::nullopt;
}

// A session that did not finish must have every result field at zero or empty. For a finished one,
// the count is checked first because the tests after it use it as a bound.
Fault resultFault(const SessionRecord& s)
{
    if (s.outcome != SessionOutcome::Finished) {
        if (s.questionCount != 0 || s.rightFirstTry != 0 || !s.percentage.empty() || !s.grade.empty() ||
            s.elapsedMs != 0) {
            return UserText(QUORBEL_TEXT("RecordChecks", "it has a result although it did not reach its results"));
        }
        return std::nullopt;
    }
    if (!within(s.questionCount, 1, written::mostQuestions)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its result counts %1 questions"))
            .arg(UserText::number(s.questionCount));
    }
    if (!within(s.rightFirstTry, 0, s.questionCount)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its result has %1 of %2 questions right"))
            .arg(UserText::number(s.rightFirstTry))
            .arg(UserText::number(s.questionCount));
    }
    const std::optional<int> hundredths = hundredthsOf(s.percentage);
    // The results form rounds to the hundredth; a hundredth either way is allowed for how the rounding fell.
    const std::int64_t exact2 = 20000LL * s.rightFirstTry; // the exact value × 2 × the count
    // Both sides are multiplied by twice the count, so no division loses a fraction. For 2 of 3
    // right the exact side is 40000 and the leeway 6: "66.67%" gives 40002 and passes, "66.65%"
    // gives 39990 and fails.
    if (!hundredths || std::llabs(*hundredths * 2LL * s.questionCount - exact2) > 2LL * s.questionCount) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its percentage %1 is not that of %2 of %3 questions right"))
            .arg(quoted(s.percentage))
            .arg(UserText::number(s.rightFirstTry))
            .arg(UserText::number(s.questionCount));
    }
    // The length is tested first, so grade[0] is there to read.
    if (s.grade.size() != 1 || std::string_view("ABCDF").find(s.grade[0]) == std::string_view::npos) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its grade %1 is none of A, B, C, D and F")).arg(quoted(s.grade));
    }
    if (!isDuration(s.elapsedMs)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its time %1 ms is no session's"))
            .arg(UserText::number(s.elapsedMs));
    }
    return std::nullopt;
}

// Within a tally, those picked cannot exceed those answered, nor those answered the ones asked.
// With 10 asked and 8 picked, answered may be 8 to 10 and right first picks 0 to 8. With none
// picked, the sum of times must be 0.
Fault talliesFault(const SessionRecord& s)
{
    int asked = 0;
    for (const OperationTally& tally : s.tallies) {
        if (!within(tally.asked, 0, written::mostQuestions) || !within(tally.picked, 0, tally.asked) ||
            !within(tally.answered, tally.picked, tally.asked) || !within(tally.firstPickRight, 0, tally.picked) ||
            !within(tally.firstPickMsSum, 0, tally.picked * written::longestMs)) {
            return UserText(
                QUORBEL_TEXT("RecordChecks", "its questions' first picks hold values Quorbel does not write"));
        }
        asked += tally.asked;
    }
    // Each tally may reach the limit alone, so their sum is held to it again, besides having to
    // match the session's own count.
    if (asked != s.questionsRecorded || asked > written::mostQuestions) {
        return UserText(QUORBEL_TEXT("RecordChecks", "it has %1 questions")).arg(UserText::number(s.questionsRecorded));
    }
    return std::nullopt;
}

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        // The cast matters where char is signed: bytes of a multi-byte character would otherwise
        // be negative and count as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

} // namespace

// Accepts only well-formed UTF-8 and counts code points, not bytes, so "é" is one character though
// two bytes long. An empty text passes; callers that need some text test for that themselves.
bool isTextOfAtMost(std::string_view text, std::size_t most)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Reached only when another character follows, so a text of exactly `most` characters
        // passes.
        if (characters == most) {
            return false;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t least = 0;
        // The ranges are tested from the top down. A lead byte above 0xf4 falls into the next
        // branch and gets length 0, which is refused below; 0x80 to 0xc1 cannot begin a character.
        if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, least = 0x10000;
        } else if (lead >= 0xe0) {
            length = lead <= 0xef ? 3 : 0, least = 0x800;
        } else if (lead >= 0xc2) {
            length = 2, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        // Must come before the following bytes are read, or a character cut off at the end would
        // be read past the text.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shift leaves the lead byte's own value bits: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. For "é", 0xc3 gives 3 and 0xa9 adds 0x29, which makes 0xe9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3f);
        }
        // Refuses a character written in more bytes than it needs, as 0xe0 0x80 0xaf would be for
        // a slash, and also surrogates and codes past the end of Unicode.
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<UserText> sessionFault(const SessionRecord& s)
{
    if (!isTag(s.uuid)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its tag %1 is not one Quorbel gives a session"))
            .arg(quoted(s.uuid));
    }
    // A session without an end passes.
    if (!isTime(s.startedAt) || (s.endedAt && !isTime(*s.endedAt))) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its start or end is not a time between 1970 and 2100"));
    }
    if (!within(s.settings.smallest, -written::largestOperand, written::largestOperand) ||
        !within(s.settings.largest, -written::largestOperand, written::largestOperand)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its numbers %1 to %2 are beyond what Quorbel asks"))
            .arg(UserText::number(s.settings.smallest))
            .arg(UserText::number(s.settings.largest));
    }
    // An empty name passes here, unlike in childNameFault.
    if (!isTextOfAtMost(s.name, written::longestName)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "its name is not a text of at most %1 characters"))
            .arg(UserText::number(static_cast<std::int64_t>(written::longestName)));
    }
    if (Fault fault = resultFault(s)) {
        return fault;
    }
    return talliesFault(s);
}

std::optional<UserText> questionFault(const QuestionRecord& q)
{
    // Fills %1 with the question's number; a further arg() at the call fills %2.
    const auto which = [&q](TextSource said) { return UserText(said).arg(UserText::number(q.number)); };
    if (!within(q.number, 1, written::mostQuestions)) {
        return which(QUORBEL_TEXT("RecordChecks", "a question is numbered %1"));
    }
    if (q.sentence.empty() || !isTextOfAtMost(q.sentence, written::longestSentence)) {
        return which(QUORBEL_TEXT("RecordChecks", "question %1 is not a text of 1 to %2 characters"))
            .arg(UserText::number(static_cast<std::int64_t>(written::longestSentence)));
    }
    if (!within(static_cast<int>(q.operation), 1, 4) || !within(q.correctPosition, 1, 4)) {
        return which(QUORBEL_TEXT("RecordChecks", "question %1 has no operation or no place for its answer"));
    }
    // Positions count from 1 and the offered answers from 0. With 12, 15, 9 and 20 offered and
    // position 2, the right answer must be 15. The range test above has to come first, since at()
    // throws for position 0.
    if (q.offered.at(static_cast<std::size_t>(q.correctPosition - 1)) != q.correctAnswer) {
        return which(QUORBEL_TEXT("RecordChecks", "question %1 does not offer its right answer where it says it is"));
    }
    if (q.picks.size() > written::mostPicks) {
        return which(QUORBEL_TEXT("RecordChecks", "question %1 has %2 picks"))
            .arg(UserText::number(static_cast<std::int64_t>(q.picks.size())));
    }
    for (const PickRecord& pick : q.picks) {
        // The position is tested before it is used as an index. Whether a pick is right goes by
        // its position, not its value.
        if (!within(pick.position, 1, 4) || pick.value != q.offered.at(static_cast<std::size_t>(pick.position - 1)) ||
            pick.right != (pick.position == q.correctPosition) || !isDuration(pick.msSinceShown)) {
            return which(QUORBEL_TEXT("RecordChecks",
                                      "question %1 has a pick that is not one of its answers, or not in its time"));
        }
    }
    // A question counts as passed only when nothing was picked, so a pass together with picks is
    // refused.
    if ((q.nextChosenMs && !isDuration(*q.nextChosenMs)) || (q.passed && !q.picks.empty())) {
        return which(QUORBEL_TEXT("RecordChecks", "question %1 was moved on from in a way Quorbel does not record"));
    }
    return std::nullopt;
}

std::optional<UserText> noticeFault(std::string_view text)
{
    if (text.empty() || !isTextOfAtMost(text, written::longestNotice)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "a notice is not a text of 1 to %1 characters"))
            .arg(UserText::number(static_cast<std::int64_t>(written::longestNotice)));
    }
    return std::nullopt;
}

std::optional<UserText> childNameFault(std::string_view name)
{
    // The emptiness test guards front() and back(). Spaces inside the name are allowed.
    if (name.empty() || !isTextOfAtMost(name, written::longestChildName) || hasControlCharacter(name) ||
        name.front() == ' ' || name.back() == ' ') {
        return UserText(
                   QUORBEL_TEXT("RecordChecks",
                                "the child's name %1 is not a line of 1 to %2 characters without spaces around it"))
            .arg(quoted(name))
            .arg(UserText::number(static_cast<std::int64_t>(written::longestChildName)));
    }
    return std::nullopt;
}

std::optional<UserText> practiceTextFault(std::string_view text)
{
    // Refusing control characters keeps the setting on one line; spaces around it are allowed,
    // unlike for a child's name.
    if (text.empty() || !isTextOfAtMost(text, written::longestPracticeText) || hasControlCharacter(text)) {
        return UserText(QUORBEL_TEXT("RecordChecks", "the practice setting %1 is not a line of 1 to %2 characters"))
            .arg(quoted(text))
            .arg(UserText::number(static_cast<std::int64_t>(written::longestPracticeText)));
    }
    return std::nullopt;
}

} // namespace quorbel::history
