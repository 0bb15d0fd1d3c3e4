/*
 * Turns a practice setting into its one-line text and back, and gives the number of rows a share
 * allows. Writing and parsing use the same words and keys from the constants below, so a line that
 * was written reads back as the same mix. Parsing is strict: the line is split at single spaces,
 * then the share and the operation list are looked up, and one unknown part turns the whole
 * setting off.
 */
#include "facts/PracticeSetting.h"

#include "facts/Fact.h"
#include "history/HistoryRecords.h"

#include <array>
#include <vector>

namespace quorbel::facts {

namespace {

constexpr std::string_view offText = "off";
constexpr std::string_view mixWord = "mix";
constexpr std::string_view shareKey = "share=";
constexpr std::string_view operationsKey = "operations=";

constexpr std::array<std::pair<PracticeShare, std::string_view>, 3> shareNames{
    {{PracticeShare::Quarter, "quarter"}, {PracticeShare::Half, "half"}, {PracticeShare::All, "all"}}};

// Empty parts are kept, so "mix  share=half" with two spaces gives three words, the second of them
// empty, and is parsed as off. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

std::optional<PracticeShare> shareNamed(std::string_view name)
{
    for (const auto& [share, shareName] : shareNames) {
        if (shareName == name) {
            return share;
        }
    }
    return std::nullopt;
}

// The operations of "addition,division": each word once, in the order of the operations.
std::optional<OperationSet> operationsNamed(std::string_view list)
{
    OperationSet operations = OperationSet::none();
    // It is never reset between words, which enforces both order and uniqueness:
    // "addition,division" moves it to 1 and then past division, while in "division,addition" or
    // "addition,addition" the second word finds no match in what is left.
    std::size_t next = 0; // the first operation that may still follow
    for (const std::string_view word : split(list, ',')) {
        bool found = false;
        for (; next < history::allOperations.size() && !found; ++next) {
            if (operationWord(history::allOperations[next]) == word) {
                operations = operations.with(history::allOperations[next]);
                found = true;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return operations;
}

} // namespace

int practiceRowsOf(PracticeShare share)
{
    switch (share) {
    case PracticeShare::Quarter:
        return 12;
    case PracticeShare::Half:
        return 25;
    case PracticeShare::All:
        return 50;
    }
    return 0;
}

std::string practiceSettingText(const PracticeSetting& setting)
{
    // Off keeps neither share nor operations, so they read back as the defaults. A setting that is
    // on without operations is written as off too, since parsing would refuse an empty list.
    if (!setting.on || setting.operations.empty()) {
        return std::string(offText);
    }
    std::string text = std::string(mixWord) + " " + std::string(shareKey);
    for (const auto& [share, name] : shareNames) {
        if (share == setting.share) {
            text += name;
        }
    }
    // The full set is written by leaving the key out, which parsing reads as all operations.
    if (setting.operations != OperationSet::all()) {
        text += " " + std::string(operationsKey);
        const char* separator = "";
        for (const Operation operation : history::allOperations) {
            if (setting.operations.contains(operation)) {
                text += separator + operationWord(operation);
                separator = ",";
            }
        }
    }
    return text;
}

PracticeSetting parsePracticeSetting(std::string_view text)
{
    const std::vector<std::string_view> words = split(text, ' ');
    // The count is checked first, so that words[1] exists when it is read; "off" is a single word
    // and ends here.
    if (words.size() < 2 || words.size() > 3 || words[0] != mixWord || !words[1].starts_with(shareKey)) {
        return {};
    }
    const std::optional<PracticeShare> share = shareNamed(words[1].substr(shareKey.size()));
    std::optional<OperationSet> operations = OperationSet::all();
    if (words.size() == 3) {
        operations =
            words[2].starts_with(operationsKey) ? operationsNamed(words[2].substr(operationsKey.size())) : std::nullopt;
    }
    if (!share || !operations || operations->empty()) {
        return {};
    }
    return {true, *share, *operations};
}

} // namespace quorbel::facts
