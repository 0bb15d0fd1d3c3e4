#include "progress/logic/HistoryCsv.h"

#include "history/LocalTime.h"
#include "progress/logic/Csv.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace quorbel::progress {

namespace {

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
                                              "Elapsed ms"};

const std::vector<std::string> questionsHeader{
    "Session", "Number", "Operation", "Operand A",  "Operand B", "Sentence",         "Correct answer",   "A",
    "B",       "C",      "D",         "Correct at", "Picks",     "First pick right", "Next question ms", "Passed"};

std::string letter(int position)
{
    return std::string(1, static_cast<char>('A' + position - 1));
}

std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

[[noreturn]] void unreadable(const char* file, std::size_t line, const std::string& why)
{
    throw std::runtime_error(std::string("The ") + file + " file cannot be read at line " + std::to_string(line) +
                             ": " + why);
}

std::int64_t number(const std::string& text, const char* file, std::size_t line)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        unreadable(file, line, "\"" + text + "\" is not a number");
    }
    return value;
}

std::int32_t number32(const std::string& text, const char* file, std::size_t line)
{
    const std::int64_t value = number(text, file, line);
    if (value < INT32_MIN || value > INT32_MAX) {
        unreadable(file, line, "\"" + text + "\" is out of range");
    }
    return static_cast<std::int32_t>(value);
}

int position(const std::string& text, const char* file, std::size_t line)
{
    if (text.size() != 1 || text[0] < 'A' || text[0] > 'D') {
        unreadable(file, line, "\"" + text + "\" is not one of A to D");
    }
    return text[0] - 'A' + 1;
}

Operation operationOfName(const std::string& name, const char* file, std::size_t line)
{
    for (const Operation operation : history::allOperations) {
        if (operationName(operation) == name) {
            return operation;
        }
    }
    unreadable(file, line, "\"" + name + "\" is not an operation");
}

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

history::SessionOutcome outcomeOfName(const std::string& name, const char* file, std::size_t line)
{
    for (const history::SessionOutcome outcome :
         {history::SessionOutcome::Running, history::SessionOutcome::Finished, history::SessionOutcome::Left}) {
        if (outcomeName(outcome) == name) {
            return outcome;
        }
    }
    unreadable(file, line, "\"" + name + "\" is not an outcome");
}

history::WallTimeMs timestamp(const std::string& text, const char* file, std::size_t line)
{
    const std::optional<history::WallTimeMs> at = history::parseIsoTimestamp(text);
    if (!at) {
        unreadable(file, line, "\"" + text + "\" is not a time");
    }
    return *at;
}

bool yesOrNo(const std::string& text, const char* file, std::size_t line)
{
    if (text != "yes" && text != "no") {
        unreadable(file, line, "\"" + text + "\" is neither yes nor no");
    }
    return text == "yes";
}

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
        if (pick.size() < 6 || pick[1] != ' ' || pick.substr(pick.size() - 3) != " ms") {
            unreadable(file, line, "\"" + pick + "\" is not a pick");
        }
        const int at = position(pick.substr(0, 1), file, line);
        picks.push_back({at, offered.at(static_cast<std::size_t>(at - 1)), at == correctPosition,
                         number(pick.substr(2, pick.size() - 5), file, line)});
        start = end == text.size() ? end : end + 2;
    }
    return picks;
}

void checkHeader(std::istream& in, const std::vector<std::string>& header, const char* file)
{
    const auto found = readCsvRecord(in);
    if (!found || *found != header) {
        unreadable(file, 1, "it does not begin with Quorbel's header row");
    }
}

} // namespace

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

std::string picksText(const std::vector<history::PickRecord>& picks)
{
    std::string text;
    for (const history::PickRecord& pick : picks) {
        text += (text.empty() ? "" : "; ") + letter(pick.position) + " " + std::to_string(pick.msSinceShown) + " ms";
    }
    return text;
}

std::vector<std::string> sessionsCsvHeader()
{
    return sessionsHeader;
}

std::vector<std::string> questionsCsvHeader()
{
    return questionsHeader;
}

void writeSessionsCsvHeader(std::ostream& out)
{
    writeCsvRecord(out, sessionsHeader);
}

void writeSessionCsvRecord(std::ostream& out, const history::SessionRecord& s)
{
    writeCsvRecord(out, {s.uuid, s.name, history::isoTimestamp(s.startedAt),
                         s.endedAt ? history::isoTimestamp(*s.endedAt) : "", outcomeName(s.outcome),
                         std::to_string(s.settings.smallest), std::to_string(s.settings.largest),
                         std::to_string(s.settings.problemsPerSession), operationsText(s.operations),
                         std::to_string(s.questionCount), std::to_string(s.rightFirstTry), s.percentage, s.grade,
                         std::to_string(s.elapsedMs)});
}

void writeQuestionsCsvHeader(std::ostream& out)
{
    writeCsvRecord(out, questionsHeader);
}

void writeQuestionCsvRecord(std::ostream& out, const std::string& uuid, const history::QuestionRecord& q)
{
    writeCsvRecord(out, {uuid, std::to_string(q.number), operationName(q.operation), std::to_string(q.operandA),
                         std::to_string(q.operandB), q.sentence, std::to_string(q.correctAnswer),
                         std::to_string(q.offered[0]), std::to_string(q.offered[1]), std::to_string(q.offered[2]),
                         std::to_string(q.offered[3]), letter(q.correctPosition), picksText(q.picks),
                         q.picks.empty() ? "" : yesNo(q.firstPickRight()),
                         q.nextChosenMs ? std::to_string(*q.nextChosenMs) : "", yesNo(q.passed)});
}

std::vector<history::SessionWithQuestions> readHistoryCsv(std::istream& sessionsIn, std::istream& questionsIn)
{
    static constexpr const char* sessionsFile = "sessions";
    static constexpr const char* questionsFile = "questions";
    std::vector<history::SessionWithQuestions> sessions;
    std::map<std::string, std::size_t> byUuid;
    checkHeader(sessionsIn, sessionsHeader, sessionsFile);
    std::size_t line = 1;
    while (auto record = readCsvRecord(sessionsIn)) {
        ++line;
        std::vector<std::string> f = std::move(*record);
        if (f.size() != sessionsHeader.size()) {
            unreadable(sessionsFile, line, "it has " + std::to_string(f.size()) + " columns");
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
        if (!byUuid.emplace(s.uuid, sessions.size()).second) {
            unreadable(sessionsFile, line, "session " + s.uuid + " comes twice");
        }
        sessions.push_back({std::move(s), {}});
    }
    checkHeader(questionsIn, questionsHeader, questionsFile);
    line = 1;
    while (const auto record = readCsvRecord(questionsIn)) {
        ++line;
        const std::vector<std::string>& f = *record;
        if (f.size() != questionsHeader.size()) {
            unreadable(questionsFile, line, "it has " + std::to_string(f.size()) + " columns");
        }
        const auto found = byUuid.find(f[0]);
        if (found == byUuid.end()) {
            unreadable(questionsFile, line, "session " + f[0] + " is not in the sessions file");
        }
        history::QuestionRecord q;
        q.number = number32(f[1], questionsFile, line);
        q.operation = operationOfName(f[2], questionsFile, line);
        q.operandA = number32(f[3], questionsFile, line);
        q.operandB = number32(f[4], questionsFile, line);
        q.sentence = f[5];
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
        history::SessionWithQuestions& session = sessions[found->second];
        history::OperationTally& tally = history::tallyOf(session.session, q.operation);
        ++tally.asked;
        ++session.session.questionsRecorded;
        if (!q.picks.empty()) {
            ++tally.picked;
            tally.firstPickMsSum += q.picks.front().msSinceShown;
            tally.firstPickRight += q.firstPickRight() ? 1 : 0;
        }
        session.questions.push_back(std::move(q));
    }
    return sessions;
}

} // namespace quorbel::progress
