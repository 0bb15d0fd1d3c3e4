#include "history/RecordChecks.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace quorbel::history {

namespace {

using Fault = std::optional<std::string>;

// A value as a message shows it: in quotes, cut short after a few dozen bytes.
std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::string out = "\"";
    out += text.substr(0, shown);
    return out + (text.size() > shown ? "…\"" : "\"");
}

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
    if (point == std::string_view::npos || point == 0 || point > 3 || text.size() != point + 4 || text.back() != '%') {
        return std::nullopt;
    }
    int whole = 0;
    int hundredths = 0;
    const char* begin = text.data();
    if (std::from_chars(begin, begin + point, whole).ptr != begin + point || text[1 + point] < '0' ||
        text[1 + point] > '9' || text[2 + point] < '0' || text[2 + point] > '9') {
        return std::nullopt;
    }
    hundredths = (text[1 + point] - '0') * 10 + (text[2 + point] - '0');
    const int value = whole * 100 + hundredths;
    return value <= 10000 ? std::optional<int>(value) : std::nullopt;
}

Fault resultFault(const SessionRecord& s)
{
    if (s.outcome != SessionOutcome::Finished) {
        if (s.questionCount != 0 || s.rightFirstTry != 0 || !s.percentage.empty() || !s.grade.empty() ||
            s.elapsedMs != 0) {
            return "it has a result although it did not reach its results";
        }
        return std::nullopt;
    }
    if (!within(s.questionCount, 1, written::mostQuestions)) {
        return "its result counts " + std::to_string(s.questionCount) + " questions";
    }
    if (!within(s.rightFirstTry, 0, s.questionCount)) {
        return "its result has " + std::to_string(s.rightFirstTry) + " of " + std::to_string(s.questionCount) +
               " questions right";
    }
    const std::optional<int> hundredths = hundredthsOf(s.percentage);
    // The results form rounds to the hundredth; a hundredth either way is allowed for how the rounding fell.
    const std::int64_t exact2 = 20000LL * s.rightFirstTry; // the exact value × 2 × the count
    if (!hundredths || std::llabs(*hundredths * 2LL * s.questionCount - exact2) > 2LL * s.questionCount) {
        return "its percentage " + quoted(s.percentage) + " is not that of " + std::to_string(s.rightFirstTry) +
               " of " + std::to_string(s.questionCount) + " questions right";
    }
    if (s.grade.size() != 1 || std::string_view("ABCDF").find(s.grade[0]) == std::string_view::npos) {
        return "its grade " + quoted(s.grade) + " is none of A, B, C, D and F";
    }
    if (!isDuration(s.elapsedMs)) {
        return "its time " + std::to_string(s.elapsedMs) + " ms is no session's";
    }
    return std::nullopt;
}

Fault talliesFault(const SessionRecord& s)
{
    int asked = 0;
    for (const OperationTally& tally : s.tallies) {
        if (!within(tally.asked, 0, written::mostQuestions) || !within(tally.picked, 0, tally.asked) ||
            !within(tally.answered, tally.picked, tally.asked) || !within(tally.firstPickRight, 0, tally.picked) ||
            !within(tally.firstPickMsSum, 0, tally.picked * written::longestMs)) {
            return std::string("its questions' first picks hold values Quorbel does not write");
        }
        asked += tally.asked;
    }
    if (asked != s.questionsRecorded || asked > written::mostQuestions) {
        return "it has " + std::to_string(s.questionsRecorded) + " questions";
    }
    return std::nullopt;
}

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isTextOfAtMost(std::string_view text, std::size_t most)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == most) {
            return false;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t least = 0;
        if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, least = 0x10000;
        } else if (lead >= 0xe0) {
            length = lead <= 0xef ? 3 : 0, least = 0x800;
        } else if (lead >= 0xc2) {
            length = 2, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::string> sessionFault(const SessionRecord& s)
{
    if (!isTag(s.uuid)) {
        return "its tag " + quoted(s.uuid) + " is not one Quorbel gives a session";
    }
    if (!isTime(s.startedAt) || (s.endedAt && !isTime(*s.endedAt))) {
        return std::string("its start or end is not a time between 1970 and 2100");
    }
    if (!within(s.settings.smallest, -written::largestOperand, written::largestOperand) ||
        !within(s.settings.largest, -written::largestOperand, written::largestOperand)) {
        return "its numbers " + std::to_string(s.settings.smallest) + " to " + std::to_string(s.settings.largest) +
               " are beyond what Quorbel asks";
    }
    if (!isTextOfAtMost(s.name, written::longestName)) {
        return "its name is not a text of at most " + std::to_string(written::longestName) + " characters";
    }
    if (Fault fault = resultFault(s)) {
        return fault;
    }
    return talliesFault(s);
}

std::optional<std::string> questionFault(const QuestionRecord& q)
{
    const std::string which = "question " + std::to_string(q.number);
    if (!within(q.number, 1, written::mostQuestions)) {
        return "a question is numbered " + std::to_string(q.number);
    }
    if (q.sentence.empty() || !isTextOfAtMost(q.sentence, written::longestSentence)) {
        return which + " is not a text of 1 to " + std::to_string(written::longestSentence) + " characters";
    }
    if (!within(static_cast<int>(q.operation), 1, 4) || !within(q.correctPosition, 1, 4)) {
        return which + " has no operation or no place for its answer";
    }
    if (q.offered.at(static_cast<std::size_t>(q.correctPosition - 1)) != q.correctAnswer) {
        return which + " does not offer its right answer where it says it is";
    }
    if (q.picks.size() > written::mostPicks) {
        return which + " has " + std::to_string(q.picks.size()) + " picks";
    }
    for (const PickRecord& pick : q.picks) {
        if (!within(pick.position, 1, 4) || pick.value != q.offered.at(static_cast<std::size_t>(pick.position - 1)) ||
            pick.right != (pick.position == q.correctPosition) || !isDuration(pick.msSinceShown)) {
            return which + " has a pick that is not one of its answers, or not in its time";
        }
    }
    if ((q.nextChosenMs && !isDuration(*q.nextChosenMs)) || (q.passed && !q.picks.empty())) {
        return which + " was moved on from in a way Quorbel does not record";
    }
    return std::nullopt;
}

std::optional<std::string> noticeFault(std::string_view text)
{
    if (text.empty() || !isTextOfAtMost(text, written::longestNotice)) {
        return "a notice is not a text of 1 to " + std::to_string(written::longestNotice) + " characters";
    }
    return std::nullopt;
}

std::optional<std::string> childNameFault(std::string_view name)
{
    if (name.empty() || !isTextOfAtMost(name, written::longestChildName) || hasControlCharacter(name) ||
        name.front() == ' ' || name.back() == ' ') {
        return "the child's name " + quoted(name) + " is not a line of 1 to " +
               std::to_string(written::longestChildName) + " characters without spaces around it";
    }
    return std::nullopt;
}

std::optional<std::string> practiceTextFault(std::string_view text)
{
    if (text.empty() || !isTextOfAtMost(text, written::longestPracticeText) || hasControlCharacter(text)) {
        return "the practice setting " + quoted(text) + " is not a line of 1 to " +
               std::to_string(written::longestPracticeText) + " characters";
    }
    return std::nullopt;
}

} // namespace quorbel::history
