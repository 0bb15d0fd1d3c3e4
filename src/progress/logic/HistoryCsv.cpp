/*
 * Writes and reads the two CSV files of an export, one of sessions and one of questions, tied
 * together by the session's UUID. The writing functions each put out one row, and the column order
 * of the two header lists is the order they and readHistoryCsv share. Reading takes the sessions
 * first, so that each question can be attached to a session already known, and counts the
 * operation tallies again from the questions. The small parsers undo the text functions one for
 * one, and whatever they refuse goes through unreadable, which ends the reading with an
 * UnreadableCsv.
 */
#include "progress/logic/HistoryCsv.h"

#include "facts/FirstPick.h"
#include "history/LocalTime.h"
#include "history/RecordChecks.h"
#include "progress/logic/Csv.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>

namespace quorbel::progress {

namespace {

// The place of a name here is the index readHistoryCsv uses for the cell, so a column moved or
// added has to move in writeSessionCsvRecord and in the reader too. The child stays last because
// the older header below is this list without its final entry; that copy is made at start-up and
// needs this list defined above it.
const std::vector<std::string> sessionsHeader{"Session",
                                              "Name",
                                              "Started",
                                              "Ended",
                                              "Outcome",
                                              "Smallest",
                                              "Largest",
                                              "Problems",
                                              "Operations",
                                              "Questions",
                                              "Right at first pick",
                                              "Percentage",
                                              "Grade",
                                              "Elapsed ms",
                                              "Child"};
// The header of an export before the child's column.
const std::vector<std::string> sessionsHeaderWithoutChild(sessionsHeader.begin(), sessionsHeader.end() - 1);

// Sixteen columns, read by index in readHistoryCsv: the four offered answers are cells 7 to 10,
// the letter of the correct one is cell 11 and the picks are cell 12.
const std::vector<std::string> questionsHeader{
    "Session", "Number", "Operation", "Operand A",  "Operand B", "Sentence",         "Correct answer",   "A",
    "B",       "C",      "D",         "Correct at", "Picks",     "First pick right", "Next question ms", "Passed"};

// Positions count from 1, so 1 gives "A" and 4 gives "D"; position() is the way back.
std::string letter(int position)
{
    return std::string(1, static_cast<char>('A' + position - 1));
}

std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

// Does not return, which lets the parsers below end in a call to it without a value to give back.
// The file is told by the content of its name: "sessions" chooses the first message, anything else
// the one for the questions file.
[[noreturn]] void unreadable(const char* file, std::size_t line, UserText why)
{
    const bool sessions = std::string_view(file) == "sessions";
    throw UnreadableCsv(UserText(sessions
                                     ? QUORBEL_TEXT("ClassFiles", "the sessions file cannot be read at line %1: %2")
                                     : QUORBEL_TEXT("ClassFiles", "the questions file cannot be read at line %1: %2"))
                            .arg(UserText::number(static_cast<std::int64_t>(line)))
                            .arg(std::move(why)));
}

UserText columnsFault(std::size_t columns)
{
    return UserText(QUORBEL_TEXT("ClassFiles", "it has %1 columns"))
        .arg(UserText::number(static_cast<std::int64_t>(columns)));
}

// What a cell holds that is not what its column takes: "\"x\" is not a number".
UserText cellFault(TextSource fault, const std::string& text)
{
    return UserText(fault).arg(text);
}

// The whole cell must be the number: from_chars takes no leading space or plus sign, and the check
// of its end refuses "12x". An empty cell, and a value too large for 64 bits, are refused with the
// same message.
std::int64_t number(const std::string& text, const char* file, std::size_t line)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not a number"), text));
    }
    return value;
}

// Reads 64 bits first so that a value such as 3000000000 is reported as out of range instead of
// being cut down by the cast.
std::int32_t number32(const std::string& text, const char* file, std::size_t line)
{
    const std::int64_t value = number(text, file, line);
    if (value < INT32_MIN || value > INT32_MAX) {
        unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is out of range"), text));
    }
    return static_cast<std::int32_t>(value);
}

// Takes exactly one capital letter and gives the position counted from 1: "C" is 3.
int position(const std::string& text, const char* file, std::size_t line)
{
    if (text.size() != 1 || text[0] < 'A' || text[0] > 'D') {
        unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not one of A to D"), text));
    }
    return text[0] - 'A' + 1;
}

// Looks the name up through operationName, so writing and reading cannot drift apart. Renaming an
// operation there would make exports already written unreadable here.
Operation operationOfName(const std::string& name, const char* file, std::size_t line)
{
    for (const Operation operation : history::allOperations) {
        if (operationName(operation) == name) {
            return operation;
        }
    }
    unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not an operation"), name));
}

// Splits at " and " and sets a flag for each name. In "addition and division" the separator is
// found at 8, so the next name starts at 13. An empty cell gives no operations, as operationsText
// writes none as empty text.
OperationFlags operationsOfText(const std::string& text, const char* file, std::size_t line)
{
    OperationFlags operations;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(" and ", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        operations[static_cast<int>(operationOfName(text.substr(start, end - start), file, line))] = 1;
        start = end == text.size() ? end : end + 5;
    }
    return operations;
}

// The outcomes are listed by hand, so one added to the enumeration has to be added here as well as
// in outcomeName, or its rows would be refused.
history::SessionOutcome outcomeOfName(const std::string& name, const char* file, std::size_t line)
{
    for (const history::SessionOutcome outcome :
         {history::SessionOutcome::Running, history::SessionOutcome::Finished, history::SessionOutcome::Left}) {
        if (outcomeName(outcome) == name) {
            return outcome;
        }
    }
    unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not an outcome"), name));
}

history::WallTimeMs timestamp(const std::string& text, const char* file, std::size_t line)
{
    const std::optional<history::WallTimeMs> at = history::parseIsoTimestamp(text);
    if (!at) {
        unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not a time"), text));
    }
    return *at;
}

bool yesOrNo(const std::string& text, const char* file, std::size_t line)
{
    if (text != "yes" && text != "no") {
        unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is neither yes nor no"), text));
    }
    return text == "yes";
}

// Undoes picksText. The cell holds only the letter and the time, so the value picked and whether
// it was right are worked out from the offered answers and the correct position; both must have
// been read from the row before this is called. An empty cell means no picks.
std::vector<history::PickRecord> picksOfText(const std::string& text, const std::array<std::int32_t, 4>& offered,
                                             int correctPosition, const char* file, std::size_t line)
{
    std::vector<history::PickRecord> picks;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("; ", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string pick = text.substr(start, end - start);
        // The shortest pick is six characters, "B 7 ms". The length is tested first, which keeps
        // the index and the substrings after it within the text.
        if (pick.size() < 6 || pick[1] != ' ' || pick.substr(pick.size() - 3) != " ms") {
            unreadable(file, line, cellFault(QUORBEL_TEXT("ClassFiles", "\"%1\" is not a pick"), pick));
        }
        const int at = position(pick.substr(0, 1), file, line);
        // The letter and space before the time and the " ms" after it are five characters: "B 2345
        // ms" has nine, so four are taken from index 2, giving "2345".
        picks.push_back({at, offered.at(static_cast<std::size_t>(at - 1)), at == correctPosition,
                         number(pick.substr(2, pick.size() - 5), file, line)});
        start = end == text.size() ? end : end + 2;
    }
    return picks;
}

// The header row, which must be one of those given; the one found.
const std::vector<std::string>&
checkHeader(std::istream& in, std::initializer_list<const std::vector<std::string>*> headers, const char* file)
{
    // The limits for the header row come from the widest header allowed, 15 columns for sessions
    // and so fields of up to 480, so that a file of another kind is given up early instead of
    // being read up to the bounds of an export.
    std::size_t widest = 0;
    for (const std::vector<std::string>* header : headers) {
        widest = std::max(widest, header->size());
    }
    std::optional<std::vector<std::string>> found;
    // A first record beyond those limits is simply not a header: found stays empty and the file is
    // refused below with the same message as any other wrong first row.
    try {
        found = readCsvRecord(in, {widest * 32, widest});
    } catch (const CsvRecordTooLarge&) {
    }
    for (const std::vector<std::string>* header : headers) {
        if (found && *found == *header) {
            return *header;
        }
    }
    unreadable(file, 1, QUORBEL_TEXT("ClassFiles", "it does not begin with Quorbel's header row"));
}

} // namespace

// These words are part of the file format, since operationOfName compares against them. None may
// contain " and ", which separates them in a list.
std::string operationName(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return "addition";
    case Operation::Subtraction:
        return "subtraction";
    case Operation::Multiplication:
        return "multiplication";
    case Operation::Division:
        return "division";
    }
    return "addition";
}

// Names come in the order of allOperations, whatever order they were selected in.
std::string operationsText(const OperationFlags& operations)
{
    std::string text;
    for (const Operation operation : history::allOperations) {
        if (operations.isSelected(operation)) {
            text += (text.empty() ? "" : " and ") + operationName(operation);
        }
    }
    return text;
}

std::string outcomeName(history::SessionOutcome outcome)
{
    switch (outcome) {
    case history::SessionOutcome::Running:
        return "unfinished";
    case history::SessionOutcome::Finished:
        return "finished";
    case history::SessionOutcome::Left:
        return "left";
    }
    return "unfinished";
}

// The format picksOfText takes apart, down to the "; " between picks and the " ms" at the end of
// each. The picks keep their order, which matters because the first one is counted on its own.
std::string picksText(const std::vector<history::PickRecord>& picks)
{
    std::string text;
    for (const history::PickRecord& pick : picks) {
        text += (text.empty() ? "" : "; ") + letter(pick.position) + " " + std::to_string(pick.msSinceShown) + " ms";
    }
    return text;
}

void writeSessionsCsvHeader(std::ostream& out)
{
    writeCsvRecord(out, sessionsHeader);
}

void writeSessionCsvRecord(std::ostream& out, const history::SessionRecord& s, std::string_view child)
{
    // Cells put through this are the ones readHistoryCsv passes through textOfSpreadsheetCell, so
    // a column changed from one kind to the other has to change in both places. A session without
    // an end gets an empty cell, which is read back as no end.
    const auto text = [](std::string_view t) { return spreadsheetTextCell(t); };
    writeCsvRecord(out, {text(s.uuid), text(s.name), text(history::isoTimestamp(s.startedAt)),
                         s.endedAt ? text(history::isoTimestamp(*s.endedAt)) : "", text(outcomeName(s.outcome)),
                         std::to_string(s.settings.smallest), std::to_string(s.settings.largest),
                         std::to_string(s.settings.problemsPerSession), text(operationsText(s.operations)),
                         std::to_string(s.questionCount), std::to_string(s.rightFirstTry), text(s.percentage),
                         text(s.grade), std::to_string(s.elapsedMs), text(child)});
}

void writeQuestionsCsvHeader(std::ostream& out)
{
    writeCsvRecord(out, questionsHeader);
}

// Without a pick, the cell for the first pick is left empty rather than saying "no", which would
// look like a wrong pick. A missing time to the next question is an empty cell too, so that it
// stays apart from a time of 0.
void writeQuestionCsvRecord(std::ostream& out, const std::string& uuid, const history::QuestionRecord& q)
{
    const auto text = [](std::string_view t) { return spreadsheetTextCell(t); };
    writeCsvRecord(out, {text(uuid), std::to_string(q.number), text(operationName(q.operation)),
                         std::to_string(q.operandA), std::to_string(q.operandB), text(q.sentence),
                         std::to_string(q.correctAnswer), std::to_string(q.offered[0]), std::to_string(q.offered[1]),
                         std::to_string(q.offered[2]), std::to_string(q.offered[3]), text(letter(q.correctPosition)),
                         text(picksText(q.picks)), q.picks.empty() ? "" : text(yesNo(q.firstPickRight())),
                         q.nextChosenMs ? std::to_string(*q.nextChosenMs) : "", text(yesNo(q.passed))});
}

// Works in three passes: the sessions, then the questions, each added to its session, then a check
// of every session with its tallies filled. Nothing is handed out before all three have passed.
std::vector<history::SessionWithQuestions> readHistoryCsv(std::istream& sessionsIn, std::istream& questionsIn,
                                                          const HistoryCsvBounds& bounds,
                                                          std::vector<std::string>* children)
{
    static constexpr const char* sessionsFile = "sessions";
    static constexpr const char* questionsFile = "questions";
    std::vector<history::SessionWithQuestions> sessions;
    // The record number of each session, kept because sessions are checked only after the
    // questions file has been read, when the running count no longer points at them.
    std::vector<std::size_t> sessionLines;
    std::unordered_map<std::string, std::size_t> byUuid;
    std::size_t line = 1;
    const auto next = [&](std::istream& in, const char* file) {
        try {
            ++line;
            return readCsvRecord(in, {bounds.longestField, sessionsHeader.size() + questionsHeader.size()});
        } catch (const CsvRecordTooLarge& tooLarge) {
            unreadable(file, line, tooLarge.reason());
        }
    };
    // The header decides once, 15 columns or 14 without the child, and each session row must then
    // have exactly that many.
    const std::size_t columns =
        checkHeader(sessionsIn, {&sessionsHeader, &sessionsHeaderWithoutChild}, sessionsFile).size();
    std::vector<std::string> childOf;
    while (auto record = next(sessionsIn, sessionsFile)) {
        std::vector<std::string> f = std::move(*record);
        if (f.size() != columns) {
            unreadable(sessionsFile, line, columnsFault(f.size()));
        }
        // Tested before the session is added: a file with exactly the allowed number passes, and
        // the next row is refused.
        if (sessions.size() == bounds.mostSessions) {
            unreadable(sessionsFile, line,
                       UserText(QUORBEL_TEXT("ClassFiles", "it holds more than %1 sessions"))
                           .arg(UserText::number(static_cast<std::int64_t>(bounds.mostSessions))));
        }
        // The text columns of sessionsHeader, turned back before anything is parsed from them. The
        // child, at 14, is done further down because an older export has no such cell.
        for (const std::size_t text : {0u, 1u, 2u, 3u, 4u, 8u, 11u, 12u}) {
            f[text] = textOfSpreadsheetCell(f[text]);
        }
        history::SessionRecord s;
        s.uuid = std::move(f[0]);
        s.name = std::move(f[1]);
        s.startedAt = timestamp(f[2], sessionsFile, line);
        if (!f[3].empty()) {
            s.endedAt = timestamp(f[3], sessionsFile, line);
        }
        s.outcome = outcomeOfName(f[4], sessionsFile, line);
        s.settings = {number32(f[5], sessionsFile, line), number32(f[6], sessionsFile, line),
                      number32(f[7], sessionsFile, line)};
        s.operations = operationsOfText(f[8], sessionsFile, line);
        s.questionCount = number32(f[9], sessionsFile, line);
        s.rightFirstTry = number32(f[10], sessionsFile, line);
        s.percentage = std::move(f[11]);
        s.grade = std::move(f[12]);
        s.elapsedMs = number(f[13], sessionsFile, line);
        std::string child;
        // Without the column the child stays empty, and is still added to childOf so that the two
        // lists keep the same length and order.
        if (columns == sessionsHeader.size()) {
            child = textOfSpreadsheetCell(f[14]);
            // An export of sessions whose child was never named (a history of layout 2) leaves the cell empty.
            if (const auto fault = history::childNameFault(child); fault && !child.empty()) {
                unreadable(sessionsFile, line, std::move(*fault));
            }
        }
        // Stores the index the session is about to get, and must come before the push_back, which
        // moves the UUID away. A UUID met a second time is refused, since its questions could not
        // be told apart.
        if (!byUuid.emplace(s.uuid, sessions.size()).second) {
            unreadable(sessionsFile, line, UserText(QUORBEL_TEXT("ClassFiles", "session %1 comes twice")).arg(s.uuid));
        }
        sessions.push_back({std::move(s), {}});
        childOf.push_back(std::move(child));
        sessionLines.push_back(line);
    }
    line = 1;
    std::size_t questionCount = 0;
    checkHeader(questionsIn, {&questionsHeader}, questionsFile);
    while (auto record = next(questionsIn, questionsFile)) {
        std::vector<std::string> f = std::move(*record);
        if (f.size() != questionsHeader.size()) {
            unreadable(questionsFile, line, columnsFault(f.size()));
        }
        if (++questionCount > bounds.mostQuestions) {
            unreadable(questionsFile, line,
                       UserText(QUORBEL_TEXT("ClassFiles", "it holds more than %1 questions"))
                           .arg(UserText::number(static_cast<std::int64_t>(bounds.mostQuestions))));
        }
        // The text columns of questionsHeader. The UUID in cell 0 must be turned back before the
        // lookup below, as the keys were made from cells already turned back.
        for (const std::size_t text : {0u, 2u, 5u, 11u, 12u, 13u, 15u}) {
            f[text] = textOfSpreadsheetCell(f[text]);
        }
        // Questions need not stand together by session or follow the order of the sessions file;
        // each finds its own session by UUID.
        const auto found = byUuid.find(f[0]);
        if (found == byUuid.end()) {
            unreadable(questionsFile, line,
                       UserText(QUORBEL_TEXT("ClassFiles", "session %1 is not in the sessions file")).arg(f[0]));
        }
        history::QuestionRecord q;
        q.number = number32(f[1], questionsFile, line);
        q.operation = operationOfName(f[2], questionsFile, line);
        q.operandA = number32(f[3], questionsFile, line);
        q.operandB = number32(f[4], questionsFile, line);
        q.sentence = std::move(f[5]);
        q.correctAnswer = number32(f[6], questionsFile, line);
        for (std::size_t i = 0; i < 4; ++i) {
            q.offered.at(i) = number32(f[7 + i], questionsFile, line);
        }
        q.correctPosition = position(f[11], questionsFile, line);
        q.picks = picksOfText(f[12], q.offered, q.correctPosition, questionsFile, line);
        if (!f[14].empty()) {
            q.nextChosenMs = number(f[14], questionsFile, line);
        }
        q.passed = yesOrNo(f[15], questionsFile, line);
        // Checked before the tallies are touched, so they count only questions that have passed.
        if (const auto fault = history::questionFault(q)) {
            unreadable(questionsFile, line, std::move(*fault));
        }
        history::SessionWithQuestions& session = sessions[found->second];
        if (session.questions.size() == history::written::mostQuestions) {
            unreadable(questionsFile, line,
                       UserText(QUORBEL_TEXT("ClassFiles", "session %1 has more than %2 questions"))
                           .arg(session.session.uuid)
                           .arg(UserText::number(history::written::mostQuestions)));
        }
        // The sessions file has no columns for the tallies or for the number of questions
        // recorded, so they are built up here. Times and right answers of first picks are added
        // only for a question that has a pick; one passed over without any still counts as asked.
        history::OperationTally& tally = history::tallyOf(session.session, q.operation);
        ++tally.asked;
        tally.answered += facts::countsForShare(q) ? 1 : 0;
        ++session.session.questionsRecorded;
        if (!q.picks.empty()) {
            ++tally.picked;
            tally.firstPickMsSum += q.picks.front().msSinceShown;
            tally.firstPickRight += q.firstPickRight() ? 1 : 0;
        }
        session.questions.push_back(std::move(q));
    }
    // Has to wait until here, as only now are the tallies and the recorded count of each session
    // complete. A fault is reported at the session's own row in the sessions file.
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        if (const auto fault = history::sessionFault(sessions[i].session)) {
            unreadable(sessionsFile, sessionLines[i], std::move(*fault));
        }
    }
    // Filled only once everything has been accepted, so after a throw the caller's list is as it
    // was.
    if (children) {
        *children = std::move(childOf);
    }
    return sessions;
}

} // namespace quorbel::progress
