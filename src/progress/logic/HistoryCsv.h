#pragma once

#include "history/HistoryRecords.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel::progress {

// The two files a teacher's spreadsheet takes: one of sessions, one of questions, both UTF-8 with a header row.
// Times are ISO 8601 with the local offset; they and every other column read back to the same records.
std::vector<std::string> sessionsCsvHeader();
std::vector<std::string> questionsCsvHeader();

void writeSessionsCsvHeader(std::ostream& out);
void writeSessionCsvRecord(std::ostream& out, const history::SessionRecord& session);
void writeQuestionsCsvHeader(std::ostream& out);
void writeQuestionCsvRecord(std::ostream& out, const std::string& uuid, const history::QuestionRecord& question);

// Reads an export back: the sessions with their questions, in the order of the sessions file. Throws
// std::runtime_error naming the line of a record it cannot read.
std::vector<history::SessionWithQuestions> readHistoryCsv(std::istream& sessions, std::istream& questions);

// "addition", "subtraction", "multiplication", "division".
std::string operationName(Operation operation);
// "addition and division"
std::string operationsText(const OperationFlags& operations);
// "finished", "left", "unfinished"
std::string outcomeName(history::SessionOutcome outcome);
// "B 2345 ms; D 4100 ms"
std::string picksText(const std::vector<history::PickRecord>& picks);

} // namespace quorbel::progress
