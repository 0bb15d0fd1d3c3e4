#pragma once

#include "core/UserText.h"
#include "history/HistoryRecords.h"

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::progress {

// The two files a teacher's spreadsheet takes: one of sessions, one of questions, both UTF-8 with a header row.
// Times are ISO 8601 with the local offset; they and every other column read back to the same records. Text cells
// are written so that a spreadsheet never runs one as a formula (spreadsheetTextCell); number columns are numbers.
// A session's last column is the child whose history it is.
void writeSessionsCsvHeader(std::ostream& out);
void writeSessionCsvRecord(std::ostream& out, const history::SessionRecord& session, std::string_view child);
void writeQuestionsCsvHeader(std::ostream& out);
void writeQuestionCsvRecord(std::ostream& out, const std::string& uuid, const history::QuestionRecord& question);

// What one export may hold: as many sessions as a history file (HistoryReadBounds), and as many questions as ten
// thousand whole sessions; a field as long as the longest name and then some.
struct HistoryCsvBounds {
    std::size_t mostSessions = 100000;
    std::size_t mostQuestions = 500000;
    std::size_t longestField = 256 * 1024;
};

// A record of an export that cannot be read or taken: the file and line, and why; what() in English.
class UnreadableCsv : public std::runtime_error {
public:
    explicit UnreadableCsv(UserText reason) : std::runtime_error(english(reason)), reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

private:
    UserText reason_;
};

// Reads an export back: the sessions with their questions, in the order of the sessions file, and, when `children` is
// given, each session's child in the same order. An export of a Quorbel before the child's column is read as well:
// its children are empty. Every record must be one the program writes (RecordChecks; a child's name must pass
// childNameFault). Throws UnreadableCsv naming the line of the first record it cannot read or take, or past the
// bounds; what the streams' buffers throw goes through.
std::vector<history::SessionWithQuestions> readHistoryCsv(std::istream& sessions, std::istream& questions,
                                                          const HistoryCsvBounds& bounds = {},
                                                          std::vector<std::string>* children = nullptr);

// "addition", "subtraction", "multiplication", "division".
std::string operationName(Operation operation);
// "addition and division"
std::string operationsText(const OperationFlags& operations);
// "finished", "left", "unfinished"
std::string outcomeName(history::SessionOutcome outcome);
// "B 2345 ms; D 4100 ms"
std::string picksText(const std::vector<history::PickRecord>& picks);

} // namespace quorbel::progress
