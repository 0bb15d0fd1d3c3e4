/*
 * Checks the CSV form of a practice history from single fields up to whole files, then the
 * collection, filter and timestamps around it. The history tests fill SQLite stores with scripted
 * events, open them through HistoryReader, gather them in a HistoryCollection and export that to
 * two texts, one of sessions and one of questions, tied together by the session's UUID. Reading
 * the texts back must give equal records. The collection tests add several sources that share
 * sessions, so the order of adding decides the source numbers and how ties are placed.
 */
#include "progress/logic/HistoryCsv.h"
#include "history/HistoryReader.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "progress/logic/Csv.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryExport.h"
#include "progress/logic/SessionFilter.h"

#include "ExportHeaders.h"
#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

namespace quorbel::progress {
namespace {

using namespace quorbel::history;

namespace fs = std::filesystem;
using quorbel::testing::TemporaryFolder;

// One row of the quoting table: a field's value and the exact bytes writeCsvField must give for
// it.
struct QuotingCase {
    std::string field;
    std::string written;
};

class CsvQuoting : public ::testing::TestWithParam<QuotingCase> {};

// The field is first written alone, to compare its bytes, then as the first of two in a record.
// The neighbour "next" shows that reading stops at the right comma: "a,b" must come back as one
// field, not two. The second read must find nothing, so the closing CR LF does not count as the
// start of an empty record.
TEST_P(CsvQuoting, AFieldIsQuotedOnlyWhenItMustBeAndReadsBack)
{
    const QuotingCase& c = GetParam();
    std::ostringstream out;
    writeCsvField(out, c.field);
    EXPECT_EQ(out.str(), c.written);
    std::ostringstream record;
    writeCsvRecord(record, {c.field, "next"});
    std::istringstream in(record.str());
    EXPECT_EQ(readCsvRecord(in), (std::vector<std::string>{c.field, "next"}));
    EXPECT_FALSE(readCsvRecord(in)) << "one record, ended by CR LF";
}

// A comma, a quote, a CR or a LF makes the field quoted, and a quote inside is doubled: say "hi"
// becomes "say ""hi""" between its outer quotes. Spaces at the ends and letters beyond ASCII are
// no reason to quote and stay as they are.
INSTANTIATE_TEST_SUITE_P(Fields, CsvQuoting,
                         ::testing::Values(QuotingCase{"plain", "plain"}, QuotingCase{"", ""},
                                           QuotingCase{"a,b", "\"a,b\""},
                                           QuotingCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           QuotingCase{"two\nlines", "\"two\nlines\""},
                                           QuotingCase{"cr\rhere", "\"cr\rhere\""}, QuotingCase{" spaced ", " spaced "},
                                           QuotingCase{"Zoë ÷ 3", "Zoë ÷ 3"}));

// CR LF closes the last record as well, so records can be appended to a stream one by one with
// nothing written between them.
TEST(CsvRecord, RecordsEndInCrLf)
{
    std::ostringstream out;
    writeCsvRecord(out, {"a", "b"});
    writeCsvRecord(out, {"c"});
    EXPECT_EQ(out.str(), "a,b\r\nc\r\n");
}

// The input holds three records. The first has a bare CR in an unquoted and in a quoted field and
// ends at CR LF, the second is "e" and ends at a bare LF, and the third is a quoted field that is
// nothing but a CR. Taking a bare CR for a line end would split the first record after "a".
TEST(CsvRecord, ALoneCrIsPartOfItsFieldQuotedOrNotAndOnlyCrLfOrLfEndARecord)
{
    std::istringstream in("a\rb,\"c\rd\"\r\ne\n\"\r\"\r\n");
    EXPECT_EQ(readCsvRecord(in), (std::vector<std::string>{"a\rb", "c\rd"}));
    EXPECT_EQ(readCsvRecord(in), (std::vector<std::string>{"e"}));
    EXPECT_EQ(readCsvRecord(in), (std::vector<std::string>{"\r"}));
    EXPECT_FALSE(readCsvRecord(in));
}

// The first bound is the longest field, the second the number of fields, and both are inclusive.
// With {4, 8} the five characters of "abcde" are too many; with {4, 2} "abcd,f" just fits, while
// "a,b,c" has one field too many.
TEST(CsvRecord, ARecordBeyondItsBoundsIsRefusedBeforeItIsHeld)
{
    std::istringstream longField("abcde,f\r\n");
    EXPECT_THROW(readCsvRecord(longField, {4, 8}), CsvRecordTooLarge);
    std::istringstream fitting("abcd,f\r\n");
    EXPECT_EQ(readCsvRecord(fitting, {4, 2}), (std::vector<std::string>{"abcd", "f"}));
    std::istringstream manyFields("a,b,c\r\n");
    EXPECT_THROW(readCsvRecord(manyFields, {4, 2}), CsvRecordTooLarge);
}

struct CellCase {
    std::string text;
    std::string cell; // as written for a spreadsheet
};

class SpreadsheetCells : public ::testing::TestWithParam<CellCase> {};

// The two functions must be inverses for every text in the table, including those that need no
// apostrophe. A change to the set of characters that spreadsheetTextCell guards has to be matched
// in textOfSpreadsheetCell.
TEST_P(SpreadsheetCells, ATextThatASpreadsheetWouldRunIsWrittenAfterAnApostropheAndReadsBack)
{
    EXPECT_EQ(spreadsheetTextCell(GetParam().text), GetParam().cell);
    EXPECT_EQ(textOfSpreadsheetCell(spreadsheetTextCell(GetParam().text)), GetParam().text);
}

// The first character decides: =, +, -, @, tab and CR get an apostrophe before them, while "a=b"
// and " =1" stay as they are. A text that begins with an apostrophe gets a second one, so 'quoted
// is written ''quoted; without it, reading could not tell the user's own apostrophe from an added
// one.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpreadsheetCells,
    ::testing::Values(CellCase{"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
                      CellCase{"+1+1", "'+1+1"}, CellCase{"-2+3", "'-2+3"}, CellCase{"@SUM(A1)", "'@SUM(A1)"},
                      CellCase{"\tTab", "'\tTab"}, CellCase{"\rCR", "'\rCR"}, CellCase{"'quoted", "''quoted"},
                      CellCase{"'", "''"}, CellCase{"Zoë", "Zoë"}, CellCase{"", ""}, CellCase{"a=b", "a=b"},
                      CellCase{" =1", " =1"}));

// A store with a finished session (its name full of what CSV must quote) and one left early.
struct TwoSessions {
    // Members are built in this order: the folder must exist before the file's path is formed, and
    // the path before the store is opened on it. Destruction runs the other way, so the store
    // closes before its folder goes.
    TemporaryFolder folder;
    fs::path file = folder / "history.sqlite";
    std::unique_ptr<HistoryStore> store = HistoryStore::openOwn(file, 0);

    TwoSessions()
    {
        std::vector<HistoryEvent> finished = history::testing::wholeSession("11111111-1111-4111-8111-111111111111",
                                                                            1772442000123, 6, Operation::Division);
        // This one name has a letter beyond ASCII, quotes, a comma and a line break, so a single
        // session exercises quoting and a record that spans two lines.
        finished.push_back(NameGiven{"11111111-1111-4111-8111-111111111111", "Zoë \"Z\", the 2nd\nof May"});
        store->apply(finished);
        std::vector<HistoryEvent> left = history::testing::wholeSession("22222222-2222-4222-8222-222222222222",
                                                                        1772528400000, 3, Operation::Subtraction);
        // wholeSession ends with the event that finishes the session. Taking it off and adding
        // SessionAbandoned a minute after the start turns the same script into a session left
        // early.
        left.pop_back();
        left.push_back(SessionAbandoned{"22222222-2222-4222-8222-222222222222", 1772528460000});
        // A fourth question is asked but gets no pick, so its record has empty answer fields. It
        // must survive the export too, which makes four questions for this session instead of
        // three.
        left.push_back(
            QuestionAsked{"22222222-2222-4222-8222-222222222222",
                          {4, "Never answered", Operation::Subtraction, 9, 4, 5, {5, 6, 7, 8}, 1, {}, {}, false}});
        store->apply(left);
    }
};

// Exports the whole collection and returns the sessions text first, the questions text second. The
// pointers refer to sessions held by the collection, so it must not change until the export is
// done; the returned strings are independent of it.
std::pair<std::string, std::string> exported(const HistoryCollection& collection)
{
    std::vector<const CollectedSession*> all;
    for (const CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    std::ostringstream sessions;
    std::ostringstream questions;
    exportHistoryCsv(collection, all, sessions, questions);
    return {sessions.str(), questions.str()};
}

// What the store says is compared with what has passed through reader, collection, export and CSV
// reader, so a field lost at any of these steps shows up. Sessions are compared by position, which
// also requires the export to keep the store's order.
TEST(HistoryCsv, AnExportReadsBackToTheSameSessionsAndQuestions)
{
    TwoSessions history;
    const std::vector<SessionRecord> stored = history.store->sessions();
    HistoryCollection collection;
    collection.addHistory(HistoryReader::open(history.file));
    const auto [sessionsCsv, questionsCsv] = exported(collection);

    std::istringstream sessionsIn(sessionsCsv);
    std::istringstream questionsIn(questionsCsv);
    const std::vector<SessionWithQuestions> read = readHistoryCsv(sessionsIn, questionsIn);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].session, stored[i]) << "session " << i;
        EXPECT_EQ(read[i].questions, history.store->questionsOf(stored[i].uuid)) << "session " << i;
    }
}

TEST(HistoryCsv, NamesASpreadsheetWouldRunAsFormulasAreWrittenAsTextAndReadBackTheSame)
{
    const std::vector<std::string> names{
        "=HYPERLINK(\"http://x\",\"y\")", "+1+1", "-2+3", "@SUM(A1)", "\tTab", "\rCR", "'Apostrophe", "Plain"};
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        // The store lives in this block, so it is closed before the reader opens the file.
        const auto store = HistoryStore::openOwn(file, 0);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The name's index becomes the eighth character of the UUID, so the check after
            // reading can find the name again without relying on the order of sessions. This works
            // for up to ten names, as the index must stay one digit.
            const std::string uuid = "5555555" + std::to_string(i) + "-5555-4555-8555-555555555555";
            std::vector<HistoryEvent> events =
                history::testing::wholeSession(uuid, 1772442000000 + 1000 * static_cast<int>(i), 1);
            // Event 0 begins the session and event 1 asks its first question. The minus before the
            // sentence makes every sentence start like a formula, even the one for "Plain".
            auto& asked = std::get<QuestionAsked>(events[1]);
            asked.question.sentence = "-" + names[i];
            events.push_back(NameGiven{uuid, names[i]});
            store->apply(events);
        }
        // A range below zero: a number column keeps its sign as a number.
        std::vector<HistoryEvent> negative =
            history::testing::wholeSession("66666666-6666-4666-8666-666666666666", 0, 1);
        // Smallest -5, largest -2, one problem. These are the only number cells below zero here,
        // and -5 also marks this session for the loop at the end.
        std::get<SessionBegun>(negative[0]).settings = {-5, -2, 1};
        store->apply(negative);
    }
    HistoryCollection collection;
    collection.addHistory(HistoryReader::open(file));
    const auto [sessionsCsv, questionsCsv] = exported(collection);
    // Each pattern is a comma, perhaps an opening quote, and the start of an unguarded text. The
    // minus is looked for as ",-2+" and ",-P" because a plain ",-" would also match the number
    // cells -5 and -2, which are rightly written without an apostrophe.
    for (const char* formula : {",=", ",+", ",-2+", ",@", ",\"\t", ",\"\r", ",\"=", ",-P"}) {
        EXPECT_EQ(sessionsCsv.find(formula), std::string::npos) << "a cell begins with " << formula;
        EXPECT_EQ(questionsCsv.find(formula), std::string::npos) << "a cell begins with " << formula;
    }
    // The apostrophe goes inside the quotes: the text is guarded first and then quoted as CSV, so
    // it is part of the field's value and not of the CSV syntax.
    EXPECT_NE(sessionsCsv.find(",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\","), std::string::npos) << sessionsCsv;
    EXPECT_NE(sessionsCsv.find(",'-2+3,"), std::string::npos);
    EXPECT_NE(sessionsCsv.find(",''Apostrophe,"), std::string::npos);
    EXPECT_NE(sessionsCsv.find(",finished,-5,-2,1,addition,"), std::string::npos) << "numbers stay numbers";
    EXPECT_NE(questionsCsv.find(",'-Plain,"), std::string::npos);

    std::istringstream sessionsIn(sessionsCsv);
    std::istringstream questionsIn(questionsCsv);
    const std::vector<SessionWithQuestions> read = readHistoryCsv(sessionsIn, questionsIn);
    ASSERT_EQ(read.size(), names.size() + 1);
    for (const SessionWithQuestions& session : read) {
        // The session with the negative range has no entry in names. Its UUID has a 6 as eighth
        // character, so without this skip it would be compared with the name at index 6.
        if (session.session.settings.smallest == -5) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(session.session.uuid[7] - '0');
        EXPECT_EQ(session.session.name, names.at(i));
        ASSERT_EQ(session.questions.size(), 1u);
        EXPECT_EQ(session.questions[0].sentence, "-" + names.at(i));
    }
}

TEST(HistoryCsv, ANumberBeyondThirtyTwoBitsEitherWayIsRefusedAndTheirEndsAreRead)
{
    // This header stops before the Child column and the row below has 14 fields to match, so the
    // test also shows that sessions without that column are read.
    const std::string& header = testing::sessionsHeaderBeforeChild;
    const std::string& questionsHeader = testing::questionsHeader;
    const auto withProblems = [&](const std::string& problems) {
        return header + "u1,Sam,2026-03-02T10:00:00.000+01:00,,left,1,9," + problems + ",addition,0,0,,,0\r\n";
    };
    // The two ends of a signed 32-bit integer must be read exactly. Comparing as text keeps the
    // expected value and the text in the file the same string, so no conversion in the test can
    // hide a changed digit.
    for (const char* within : {"-2147483648", "2147483647"}) {
        std::istringstream sessions(withProblems(within));
        std::istringstream questions(questionsHeader);
        const auto read = readHistoryCsv(sessions, questions);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(std::to_string(read[0].session.settings.problemsPerSession), within);
    }
    // One step past either end must throw; a reader that wrapped around would turn 2147483648 into
    // -2147483648 and accept it.
    for (const char* beyond : {"-2147483649", "2147483648"}) {
        std::istringstream sessions(withProblems(beyond));
        std::istringstream questions(questionsHeader);
        EXPECT_THROW(readHistoryCsv(sessions, questions), std::runtime_error) << beyond;
    }
}

TEST(HistoryCsv, TheFilesHaveAHeaderRowAndOneRecordASessionOrQuestion)
{
    TwoSessions history;
    HistoryCollection collection;
    collection.addHistory(HistoryReader::open(history.file));
    const auto [sessionsCsv, questionsCsv] = exported(collection);
    // The header is compared up to the first CR LF, so a column added, renamed or moved fails
    // here. The columns' order is part of the file format.
    EXPECT_EQ(sessionsCsv.substr(0, sessionsCsv.find("\r\n")),
              "Session,Name,Started,Ended,Outcome,Smallest,Largest,Problems,Operations,Questions,"
              "Right at first pick,Percentage,Grade,Elapsed ms,Child");
    EXPECT_EQ(questionsCsv.substr(0, questionsCsv.find("\r\n")),
              "Session,Number,Operation,Operand A,Operand B,Sentence,Correct answer,A,B,C,D,Correct at,Picks,"
              "First pick right,Next question ms,Passed");
    std::istringstream in(questionsCsv);
    std::size_t records = 0;
    // Records are counted with the CSV reader and not by line ends, since a quoted field may hold
    // a line break. The sum expected is the header, six questions of the finished session and four
    // of the one left early.
    while (readCsvRecord(in)) {
        ++records;
    }
    EXPECT_EQ(records, 1u + 6u + 4u);
    EXPECT_NE(sessionsCsv.find(",\"Zoë \"\"Z\"\", the 2nd\nof May\","), std::string::npos) << sessionsCsv;
    // The expected text comes from isoTimestamp itself, so this checks that the start is written
    // in that form, milliseconds included, without spelling out an offset here.
    EXPECT_NE(sessionsCsv.find(isoTimestamp(1772442000123)), std::string::npos);
    EXPECT_NE(questionsCsv.find(",B 900 ms; A 1500 ms,no,"), std::string::npos) << "a wrong pick, then the right";
}

TEST(HistoryCsv, AFileThatIsNotAnExportIsRefusedWithTheLineThatIsWrong)
{
    const std::string& header = testing::sessionsHeaderBeforeChild;
    const std::string& questionsHeader = testing::questionsHeader;
    const std::string session = "u1,Sam,2026-03-02T10:00:00.000+01:00,,finished,1,9,2,addition,2,1,50.00%,F,900\r\n";
    // The two texts to read and a piece of the message that must come with the refusal.
    struct Case {
        std::string sessions;
        std::string questions;
        std::string said;
    };
    const std::vector<Case> cases{
        {"Name,Session\r\n", questionsHeader, "line 1"},
        {header + "u1,Sam,yesterday,,finished,1,9,2,addition,2,1,50.00%,F,900\r\n", questionsHeader, "line 2"},
        {header + session + session, questionsHeader, "comes twice"},
        {header + session, questionsHeader + "u9,1,addition,1,2,S,3,3,4,5,6,A,,,,no\r\n", "not in the sessions"},
        {header + session, questionsHeader + "u1,1,addition,1,2,S,3,3,4,5,6,E,,,,no\r\n", "line 2"},
    };
    for (const Case& c : cases) {
        std::istringstream sessions(c.sessions);
        std::istringstream questions(c.questions);
        // A try block instead of EXPECT_THROW, because the message has to be looked at. Reaching
        // ADD_FAILURE means that the files were read without complaint.
        try {
            readHistoryCsv(sessions, questions);
            ADD_FAILURE() << "read: " << c.sessions;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.said), std::string::npos) << failure.what();
        }
    }
}

// Files added one after another, their sessions interleaved in time: newest first, two of the same moment in the
// order their files were added; each session still found by its UUID after the reordering, so that a more complete
// copy in a later file takes its place.
TEST(HistoryCollection, SessionsOfSeveralFilesAreNewestFirstAndTiesKeepTheOrderAdded)
{
    TemporaryFolder folder;
    const auto uuid = [](int n) { return "00000000-0000-4000-8000-00000000000" + std::to_string(n); };
    // Each pair is a session's number and its start. Sessions 2 and 5 both start at 5000 but come
    // from different files, which makes the tie; session 6 is the one cut short.
    const std::vector<std::vector<std::pair<int, WallTimeMs>>> files{
        {{1, 9000}, {2, 5000}, {3, 1000}}, {{4, 8000}, {5, 5000}, {6, 2000}}, {{7, 7000}, {8, 3000}}};
    HistoryCollection collection;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const fs::path file = folder / ("file" + std::to_string(f) + ".sqlite");
        const auto store = HistoryStore::openOwn(file, 0);
        for (const auto& [n, start] : files[f]) {
            auto steps = history::testing::wholeSession(uuid(n), start, 3);
            if (n == 6) {
                // One event begins the session and each question takes three, so seven events keep
                // two whole questions and drop the third together with the finishing event.
                steps.resize(1 + 3 * 2); // cut short after two questions
            }
            store->apply(steps);
        }
        collection.addHistory(HistoryReader::open(file));
    }
    // A fourth file with the whole of the session the second one holds cut short.
    const auto fourth = HistoryStore::openOwn(folder / "file3.sqlite", 0);
    // Same UUID and same start as the short copy, so the whole one must take over its place in the
    // order and not appear as an extra session.
    fourth->apply(history::testing::wholeSession(uuid(6), 2000, 3));
    collection.addHistory(HistoryReader::open(folder / "file3.sqlite"));

    std::vector<std::string> order;
    for (const CollectedSession& session : collection.sessions()) {
        order.push_back(session.record.uuid);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{uuid(1), uuid(4), uuid(7), uuid(2), uuid(5), uuid(8), uuid(6), uuid(3)}));
    // Index 6 follows from the starts: 9000, 8000, 7000, 5000, 5000, 3000, then 2000. Sources are
    // numbered from 0 in the order added, so the fourth file is 3.
    const CollectedSession& replaced = collection.sessions().at(6);
    EXPECT_EQ(replaced.source, 3u) << "the fourth file's whole copy";
    EXPECT_EQ(replaced.record.outcome, SessionOutcome::Finished);
}

TEST(HistoryCollection, SessionsFoundInSeveralFilesAreShownOnceInTheirMostCompleteCopy)
{
    TemporaryFolder folder;
    const std::string shared = "33333333-3333-4333-8333-333333333333";
    // The same session on two machines' copies: cut short in the first, finished in the second.
    auto half = history::testing::wholeSession(shared, 1000, 4);
    half.resize(1 + 3 * 2);
    const auto first = HistoryStore::openOwn(folder / "first.sqlite", 0);
    first->apply(half);
    first->apply(history::testing::wholeSession("44444444-4444-4444-8444-444444444444", 3000, 2));
    const auto second = HistoryStore::openOwn(folder / "second.sqlite", 0);
    second->apply(history::testing::wholeSession(shared, 1000, 4));
    second->apply(history::testing::wholeSession("55555555-5555-4555-8555-555555555555", 2000, 3));

    // A collection of the first file alone gives CSV texts with the short copy of the shared
    // session, which then serve as a third source.
    HistoryCollection single;
    single.addHistory(HistoryReader::open(folder / "first.sqlite"));
    const auto [sessionsCsv, questionsCsv] = exported(single);
    std::istringstream sessionsIn(sessionsCsv);
    std::istringstream questionsIn(questionsCsv);

    HistoryCollection collection;
    collection.addHistory(HistoryReader::open(folder / "first.sqlite"));
    collection.addHistory(HistoryReader::open(folder / "second.sqlite"));
    // The short copy arrives again after the whole one. Being added last must not let it win:
    // completeness decides, not order.
    collection.addSessions(folder / "first sessions.csv", readHistoryCsv(sessionsIn, questionsIn));

    ASSERT_EQ(collection.sessions().size(), 3u);
    std::vector<std::string> order;
    for (const CollectedSession& session : collection.sessions()) {
        order.push_back(session.record.uuid);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"44444444-4444-4444-8444-444444444444",
                                               "55555555-5555-4555-8555-555555555555", shared}))
        << "newest first";
    const CollectedSession& kept = collection.sessions()[2];
    EXPECT_EQ(kept.record.outcome, SessionOutcome::Finished);
    EXPECT_EQ(kept.source, 1u) << "the second file's copy";
    EXPECT_EQ(collection.questionsOf(kept).size(), 4u);

    std::map<std::string, int> questions;
    // Counting by UUID shows that questions of copies that lost are left out: the shared session
    // gives 4, not those 4 plus the two of a short copy.
    collection.forEachQuestion([&](const std::string& uuid, const QuestionRecord&) { ++questions[uuid]; });
    EXPECT_EQ(questions, (std::map<std::string, int>{{"44444444-4444-4444-8444-444444444444", 2},
                                                     {"55555555-5555-4555-8555-555555555555", 3},
                                                     {shared, 4}}));
}

TEST(SessionFilter, TakesByNameDaysAndOperation)
{
    SessionRecord session;
    session.name = "Zoë Baker";
    // Operations are counted by the enum's value, and one question of division is enough for the
    // filter to take the session.
    session.operations[static_cast<int>(Operation::Division)] = 1;
    const auto day = std::chrono::year(2026) / 3 / 2;
    struct Case {
        SessionFilter filter;
        bool taken;
    };
    const auto named = [](std::string text) {
        SessionFilter filter;
        filter.nameContains = std::move(text);
        return filter;
    };
    const auto between = [](std::optional<std::chrono::year_month_day> from,
                            std::optional<std::chrono::year_month_day> to) {
        SessionFilter filter;
        filter.from = from;
        filter.to = to;
        return filter;
    };
    const auto drilling = [](Operation operation) {
        SessionFilter filter;
        filter.operation = operation;
        return filter;
    };
    // An empty filter takes everything. Names match on a part and without regard to case, so
    // "baker" finds "Zoë Baker". Both days are inclusive: from 2 March and to 2 March each take a
    // session of 2 March, while from 3 March or to 1 March leave it out.
    const std::vector<Case> cases{
        {{}, true},
        {named("baker"), true},
        {named("ZOë"), true},
        {named("Sam"), false},
        {between(day, std::nullopt), true},
        {between(std::nullopt, day), true},
        {between(std::chrono::year(2026) / 3 / 3, std::nullopt), false},
        {between(std::nullopt, std::chrono::year(2026) / 3 / 1), false},
        {drilling(Operation::Division), true},
        {drilling(Operation::Addition), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filter.accepts(session, day), c.taken) << c.filter.nameContains;
    }
}

// Milliseconds must survive the round trip, also at the epoch and on the leap day 29 February
// 2000. An offset is subtracted: 10:30 at +01:30 is 09:00 UTC. A date without a time, 30 February
// and an offset with a one-digit hour give no value instead of a guess.
TEST(LocalTime, TimestampsReadBackToTheSameMoment)
{
    for (const WallTimeMs at : {WallTimeMs{0}, WallTimeMs{1772442000123}, WallTimeMs{951782400999}}) {
        EXPECT_EQ(parseIsoTimestamp(isoTimestamp(at)), at) << isoTimestamp(at);
    }
    EXPECT_EQ(parseIsoTimestamp("2026-03-02T09:00:00.500Z"), 1772442000500);
    EXPECT_EQ(parseIsoTimestamp("2026-03-02T10:30:00.000+01:30"), 1772442000000);
    for (const char* bad : {"", "2026-03-02", "2026-02-30T10:00:00.000Z", "2026-03-02T10:00:00.000+1:00"}) {
        EXPECT_FALSE(parseIsoTimestamp(bad)) << bad;
    }
}

} // namespace
} // namespace quorbel::progress
