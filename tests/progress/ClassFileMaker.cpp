// Makes the class files a hostile world may hand a teacher, for the tests, the fuzz corpus and by hand:
//   class_file_maker slow-view FILE          a history whose sessions are a view over a recursion that runs for minutes
//   class_file_maker many-view FILE N        a history whose sessions are a view yielding N rows
//   class_file_maker view-columns FILE       a history whose sessions are a view with all the right columns, yielding
//   one class_file_maker trigger FILE            a real history with a trigger beside its tables class_file_maker
//   no-index FILE           a real history without the index the charts read class_file_maker hostile-values FILE     a
//   history of the right layout, without its checks, holding values the
//                                            program never writes: one session each (see hostileSessions)
//   class_file_maker real FILE N             a real history of N sessions, written by the program's own store
//   class_file_maker big-csv FOLDER N [Q]    "Quorbel sessions big.csv" of N sessions, with its questions file of Q
//                                            questions a session (none unless told)
//   class_file_maker export FOLDER           a real history of a few sessions exported as the program exports it
#include "history/HistoryReader.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/Sqlite.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryCsv.h"
#include "progress/logic/HistoryExport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quorbel;
using namespace quorbel::history;

constexpr const char* sessionColumns =
    "id, uuid, started_at, ended_at, smallest, largest, problems, operations, outcome, name, question_count, "
    "right_first_try, percentage, grade, elapsed_ms";

// The current layout with the sessions table replaced by a view of the given select.
void historyWithSessionsView(const fs::path& file, const std::string& select)
{
    fs::remove(file);
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
    migrateToCurrent(database);
    database.execute("PRAGMA foreign_keys = OFF; DROP INDEX sessions_by_start; DROP TABLE sessions;");
    database.execute("CREATE VIEW sessions (" + std::string(sessionColumns) + ") AS " + select);
}

std::string countingTo(const std::string& last, const std::string& where)
{
    return "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " + last +
           ") SELECT x, 'u' || x, 1772442000000 + x, NULL, 1, 9, 10, 1, 'left', 'Sam', 0, 0, '', '', 0 FROM n " + where;
}

void real(const fs::path& file, int sessions)
{
    const auto store = HistoryStore::openOwn(file, 0);
    for (int s = 0; s < sessions; ++s) {
        const std::string uuid = "00000000-0000-4000-8000-" + std::to_string(100000000000 + s);
        OperationFlags operations;
        operations[1 + s % 4] = 1;
        std::vector<HistoryEvent> events{SessionBegun{uuid, 1772442000000 + s * 60000LL, {1, 9, 5}, operations}};
        for (int n = 1; n <= 5; ++n) {
            const auto operation = static_cast<Operation>(1 + s % 4);
            events.push_back(QuestionAsked{uuid,
                                           {n,
                                            "Sam has " + std::to_string(n) + " pears. How many?",
                                            operation,
                                            n,
                                            2,
                                            n + 2,
                                            {n + 2, n + 3, n + 4, n + 5},
                                            1,
                                            {},
                                            {},
                                            false}});
            events.push_back(AnswerPicked{uuid, n, 1, {1, n + 2, true, 1500}});
            events.push_back(NextChosen{uuid, n, 2500, false});
        }
        events.push_back(ResultsShown{uuid, 1772442030000 + s * 60000LL, 5, 5, "100.00%", "A", 30000});
        events.push_back(NameGiven{uuid, s % 2 == 0 ? "Sam" : "=HYPERLINK(\"http://x\",\"y\")"});
        store->apply(events);
    }
}

// One session of each kind of value the program never writes, in the layout's tables stripped of their checks.
void hostileValues(const fs::path& file)
{
    fs::remove(file);
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
    migrateToCurrent(database);
    database.execute("PRAGMA ignore_check_constraints = ON");
    const std::string big(1 << 20, 'x');
    struct Session {
        std::string values; // of the sessions columns after id and uuid
    };
    const std::vector<std::string> sessions{
        // negative counts
        "1772442000000, 1772442060000, 1, 9, 2, 1, 'finished', 'Neg', -5, -3, '60.00%', 'D', 1000",
        // a start in the year 292278994
        "1e308, NULL, 1, 9, 2, 1, 'running', 'Far', 0, 0, '', '', 0",
        // text where numbers belong
        "'soon', NULL, 'one', 'nine', 2, 'all', 'running', 'Text', 0, 0, '', '', 0",
        // 500.00 %
        "1772442000000, 1772442060000, 1, 9, 2, 1, 'finished', 'Five', 2, 10, '500.00%', 'A', 1000",
        // a grade no result has
        "1772442000000, 1772442060000, 1, 9, 2, 1, 'finished', 'Gee', 2, 1, '50.00%', 'G', 1000",
        // a whole session that is right, next to them
        "1772442000000, 1772442060000, 1, 9, 2, 1, 'finished', 'Fine', 2, 2, '100.00%', 'A', 1000",
    };
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        database.execute("INSERT INTO sessions (id, uuid, started_at, ended_at, smallest, largest, problems, "
                         "operations, outcome, name, question_count, right_first_try, percentage, grade, elapsed_ms) "
                         "VALUES (" +
                         id + ", 'hostile-" + id + "', " + sessions[i] + ")");
        const std::string sentence = i == 0 ? "'" + big + "'" : "'Sam has 2 pears.'";
        // The first session's question is 1 MB long; the fourth's correct answer is at a seventh place.
        const std::string position = i == 3 ? "7" : "1";
        for (int n = 1; n <= 2; ++n) {
            database.execute("INSERT INTO questions (session_id, number, sentence, operation, operand_a, operand_b, "
                             "correct_answer, offered_a, offered_b, offered_c, offered_d, correct_position, next_ms, "
                             "passed, first_pick_right, first_pick_ms) VALUES (" +
                             id + ", " + std::to_string(n) + ", " + sentence + ", 1, 1, 1, 2, 2, 3, 4, 5, " + position +
                             ", 2000, 0, 1, " + (i == 2 ? "'fast'" : "1500") + ")");
            database.execute("INSERT INTO picks (session_id, question_number, pick_order, position, value, right, ms) "
                             "VALUES (" +
                             id + ", " + std::to_string(n) + ", 1, 1, 2, 1, 1500)");
        }
    }
}

void bigCsv(const fs::path& folder, long sessions, int questionsEach)
{
    fs::create_directories(folder);
    std::ofstream out(folder / "Quorbel sessions big.csv", std::ios::binary);
    progress::writeSessionsCsvHeader(out);
    SessionRecord record;
    record.settings = {1, 9, 10};
    record.operations[1] = 1;
    record.outcome = SessionOutcome::Finished;
    record.name = "Sam";
    record.questionCount = 10;
    record.rightFirstTry = 9;
    record.percentage = "90.00%";
    record.grade = "A";
    record.elapsedMs = 60000;
    for (long s = 0; s < sessions; ++s) {
        record.uuid = "00000000-0000-4000-8000-" + std::to_string(100000000000 + s);
        record.startedAt = 1772442000000 + s * 1000;
        record.endedAt = record.startedAt + 60000;
        progress::writeSessionCsvRecord(out, record, "Sam");
    }
    std::ofstream questions(folder / "Quorbel questions big.csv", std::ios::binary);
    progress::writeQuestionsCsvHeader(questions);
    record.questionCount = questionsEach;
    for (long s = 0; s < sessions && questionsEach > 0; ++s) {
        const std::string uuid = "00000000-0000-4000-8000-" + std::to_string(100000000000 + s);
        for (int n = 1; n <= questionsEach; ++n) {
            progress::writeQuestionCsvRecord(questions, uuid,
                                             {n,
                                              "Sam has 4 pears and gets 3 more. How many pears has Sam now?",
                                              Operation::Addition,
                                              4,
                                              3,
                                              7,
                                              {7, 8, 9, 10},
                                              1,
                                              {{1, 7, true, 2100}},
                                              3000,
                                              false});
        }
    }
}

void exportOf(const fs::path& folder)
{
    fs::create_directories(folder);
    const fs::path file = folder / "history.sqlite";
    real(file, 4);
    progress::HistoryCollection collection;
    collection.addHistory(HistoryReader::open(file));
    std::vector<const progress::CollectedSession*> all;
    for (const progress::CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    std::ofstream sessionsOut(folder / "Quorbel sessions 2026-03-02 1.csv", std::ios::binary);
    std::ofstream questionsOut(folder / "Quorbel questions 2026-03-02 1.csv", std::ios::binary);
    progress::exportHistoryCsv(collection, all, sessionsOut, questionsOut);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string kind = argc > 2 ? argv[1] : "";
    const fs::path target = argc > 2 ? argv[2] : "";
    const long count = argc > 3 ? std::stol(argv[3]) : 0;
    try {
        if (kind == "slow-view") {
            historyWithSessionsView(target, countingTo("2000000000", "WHERE x = 2000000000"));
        } else if (kind == "many-view" && count > 0) {
            historyWithSessionsView(target, countingTo(std::to_string(count), ""));
        } else if (kind == "view-columns") {
            historyWithSessionsView(target, countingTo("1", ""));
        } else if (kind == "trigger") {
            real(target, 2);
            SqliteDatabase(target, SqliteDatabase::Mode::ReadWrite)
                .execute("CREATE TRIGGER renamed AFTER UPDATE ON sessions BEGIN SELECT 1; END");
        } else if (kind == "no-index") {
            real(target, 2);
            SqliteDatabase(target, SqliteDatabase::Mode::ReadWrite).execute("DROP INDEX questions_by_operation");
        } else if (kind == "hostile-values") {
            hostileValues(target);
        } else if (kind == "real" && count > 0) {
            real(target, static_cast<int>(count));
        } else if (kind == "big-csv" && count > 0) {
            bigCsv(target, count, argc > 4 ? std::stoi(argv[4]) : 0);
        } else if (kind == "export") {
            exportOf(target);
        } else {
            std::fprintf(stderr, "usage: class_file_maker KIND FILE|FOLDER [N] (see the source)\n");
            return 2;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "class_file_maker: %s\n", failure.what());
        return 1;
    }
    return 0;
}
