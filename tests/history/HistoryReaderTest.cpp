// A history file read as the untrusted input a class's files are: files that are no history of the program's
// refused whole with the reason, sessions of values the program never writes left out with theirs, the cost of one
// file bounded, and the file never written to.
#include "history/HistoryReader.h"

#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/RecordChecks.h"
#include "history/RefusedInput.h"
#include "history/Sqlite.h"

#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

// A real history of two whole sessions, written by the program's own store.
void writeRealHistory(const fs::path& file, int sessions = 2)
{
    // The index ends the first group of the uuid, so the first session is
    // 22222220-2222-4222-8222-222222222222 and the second 22222221-..., the names by which later
    // tests ask for them. Starts lie 60000 ms apart, which gives the sessions a definite order,
    // and each session has three questions. The store goes out of scope on return, before a test
    // alters the file.
    const auto store = HistoryStore::openOwn(file, 0);
    for (int s = 0; s < sessions; ++s) {
        store->apply(testing::wholeSession("2222222" + std::to_string(s) + "-2222-4222-8222-222222222222",
                                           1772442000000 + s * 60000, 3));
    }
}

// The program's layout, made by its own migration, changed by `sql` (run with the layout's checks switched off).
void writeLayoutChangedBy(const fs::path& file, const std::string& sql)
{
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
    migrateToCurrent(database);
    database.execute("PRAGMA ignore_check_constraints = ON; PRAGMA foreign_keys = OFF;");
    database.execute(sql);
}

// Turns a refusal into its text, so that a test can search it for a fragment. A reading that
// succeeds gives "(read)", which holds none of the expected fragments and so fails the expectation
// with a readable message. Exceptions of other types are not caught here: they fail the test
// instead of passing for a refusal.
std::string refusalOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const RefusedInput& refused) {
        return refused.what();
    }
    return "(read)";
}

// One bad file: how to make it and a fragment of the reason expected. `make` gets a path in a
// fresh folder where nothing exists yet, so it may put a database, a pipe or a folder there, or
// leave it missing.
struct FileCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    std::string said;
};

class AFileThatIsNoHistoryOfTheProgram : public ::testing::TestWithParam<FileCase> {};

TEST_P(AFileThatIsNoHistoryOfTheProgram, IsRefusedWholeWithTheReasonNamingTheFile)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    GetParam().make(file);
    // Opening and listing are both inside the guarded call, so a case passes whichever of the two
    // refuses. The reason must also hold the full path, which tells a user reading many files
    // which one was meant.
    const std::string refused = refusalOf([&] { HistoryReader::open(file)->sessions(); });
    EXPECT_NE(refused.find(GetParam().said), std::string::npos) << refused;
    EXPECT_NE(refused.find(file.string()), std::string::npos) << refused;
}

// The view takes the name and the column names of the table it replaces, so a query on sessions
// would run against it unnoticed. The text breaks off at the recursion's bound: each case appends
// its own number and then viewRows, and "5000000" gives x from 1 to 5000000.
constexpr const char* sessionsAsView =
    "DROP INDEX sessions_by_start; DROP TABLE sessions; CREATE VIEW sessions (id, uuid, started_at, ended_at, "
    "smallest, largest, problems, operations, outcome, name, question_count, right_first_try, percentage, grade, "
    "elapsed_ms) AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ";
// Each row has plausible values for a session left early, with a uuid such as 'u1', so that the
// view itself has to be the reason for the refusal and not a value in it.
constexpr const char* viewRows = ") SELECT x, 'u' || x, x, NULL, 1, 9, 2, 1, 'left', '', 0, 0, '', '', 0 FROM n";

INSTANTIATE_TEST_SUITE_P(
    Files, AFileThatIsNoHistoryOfTheProgram,
    ::testing::Values(
        // A view over a recursion that runs for minutes, and one that yields millions of rows.
        FileCase{"slowView",
                 [](const fs::path& file) {
                     // The filter keeps just the last x, so the query has to step through the
                     // whole recursion to give a single row. A bound on the number of rows would
                     // not stop it. The std::string in the middle makes each + join text, as two
                     // plain literals cannot be added.
                     writeLayoutChangedBy(file, sessionsAsView + std::string("2000000000") + viewRows +
                                                    " WHERE x = 2000000000");
                 },
                 "it holds a view (sessions), which Quorbel never makes"},
        FileCase{"millionsView",
                 [](const fs::path& file) {
                     writeLayoutChangedBy(file, sessionsAsView + std::string("5000000") + viewRows);
                 },
                 "it holds a view (sessions)"},
        FileCase{"trigger",
                 [](const fs::path& file) {
                     writeRealHistory(file);
                     // The trigger does nothing when it fires; its presence is enough for the
                     // refusal. The unnamed database is closed at the end of the statement, before
                     // the reader opens the file.
                     SqliteDatabase(file, SqliteDatabase::Mode::ReadWrite)
                         .execute("CREATE TRIGGER t AFTER UPDATE ON sessions BEGIN SELECT 1; END");
                 },
                 "it holds a trigger (t)"},
        FileCase{"missingIndex",
                 [](const fs::path& file) { writeLayoutChangedBy(file, "DROP INDEX questions_by_operation"); },
                 "it lacks the index questions_by_operation of questions"},
        FileCase{"partialIndex",
                 [](const fs::path& file) {
                     // The index has the expected name, table and column, but its WHERE clause
                     // leaves out rows with ids of 0 and above. Comparing names would miss that.
                     // The "c" in the reason is SQLite's own mark for an index made by CREATE
                     // INDEX.
                     writeLayoutChangedBy(file, "DROP INDEX sessions_by_start; CREATE INDEX sessions_by_start ON "
                                                "sessions(started_at) WHERE id < 0");
                 },
                 "it lacks the index sessions_by_start of sessions made by c"},
        FileCase{"extraColumn",
                 [](const fs::path& file) { writeLayoutChangedBy(file, "ALTER TABLE sessions ADD COLUMN extra TEXT"); },
                 "it has the column sessions.extra TEXT"},
        FileCase{"columnWithoutItsConstraint",
                 [](const fs::path& file) {
                     // Only NOT NULL is missing from the text column. A column is compared
                     // together with its constraints, so the altered one counts as a lack of the
                     // expected one, although a column of that name is there.
                     writeLayoutChangedBy(file, "DROP TABLE notices; CREATE TABLE notices (id INTEGER PRIMARY KEY, at "
                                                "INTEGER NOT NULL, text TEXT, shown INTEGER NOT NULL DEFAULT 0)");
                 },
                 "it lacks the column notices.text TEXT NOT NULL"},
        FileCase{"earlierLayout",
                 [](const fs::path& file) {
                     // A history stopped at the first migration is well formed, but older than the
                     // oldest layout the reader takes. It is refused by its number, not brought up
                     // to date, since reading must not write to the file.
                     SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
                     migrateTo(database, 1);
                 },
                 "the history has layout 1"},
        FileCase{"laterLayout",
                 [](const fs::path& file) {
                     // The tables stay those of the current layout and just the version number
                     // changes, so the number alone must lead to the refusal. Taking it from
                     // currentSchemaVersion keeps the case one step ahead whenever a migration is
                     // added.
                     writeLayoutChangedBy(file, "PRAGMA user_version = " + std::to_string(currentSchemaVersion + 1));
                 },
                 "the history has layout " + std::to_string(currentSchemaVersion + 1)},
        // Layout 2 with a table of the next layout's, or the next one's profile as a view over anything.
        FileCase{"earlierLayoutWithALaterTable",
                 [](const fs::path& file) {
                     // The number says 2 while a table of a later layout is present. The file must
                     // match the layout it claims, so an extra table is refused even though a
                     // later layout would have it.
                     SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
                     migrateTo(database, 2);
                     database.execute("CREATE TABLE profile (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
                 },
                 "it has the column profile.key TEXT key 1"},
        FileCase{"profileAsView",
                 [](const fs::path& file) {
                     writeLayoutChangedBy(file, "DROP TABLE profile; CREATE VIEW profile (key, value) AS "
                                                "SELECT 'child_name', name FROM sessions");
                 },
                 "it holds a view (profile)"},
        FileCase{"sentRecordWithoutItsKey",
                 [](const fs::path& file) {
                     // The columns keep their names and types, but session_id is no longer the
                     // primary key. The "key 1" in the reason is the column's place in that key,
                     // so the loss shows up as a missing column.
                     writeLayoutChangedBy(file, "DROP TABLE sent_to_server; CREATE TABLE sent_to_server (session_id "
                                                "INTEGER, server TEXT NOT NULL, outcome TEXT NOT NULL, questions "
                                                "INTEGER NOT NULL, named INTEGER NOT NULL, sent_at INTEGER NOT NULL)");
                 },
                 "it lacks the column sent_to_server.session_id INTEGER key 1"},
        FileCase{"empty", [](const fs::path& file) { writeFile(file, ""); }, "it is empty"},
        FileCase{"text", [](const fs::path& file) { writeFile(file, "Session,Name\r\n"); }, "not an SQLite database"},
        FileCase{"damaged",
                 [](const fs::path& file) {
                     writeRealHistory(file);
                     // The second 4096 bytes are overwritten and the first 4096 are kept. The
                     // database header therefore still reads as SQLite's, and the damage has to be
                     // found further in, unlike in the text case above. The replacement is as long
                     // as what it replaces, so the damage is not a change of length.
                     std::string bytes = contentOf(file);
                     bytes.replace(4096, 4096, std::string(4096, '\x5a'));
                     writeFile(file, bytes);
                 },
                 "damaged"},
        FileCase{"namedPipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                 "is not a regular file (a named pipe)"},
        FileCase{"folder", [](const fs::path& file) { fs::create_directory(file); },
                 "is not a regular file (a folder)"},
        FileCase{"missing", [](const fs::path&) {}, "No such file or directory"},
        // SQLite would open the log beside a database by its name, and wait on a named pipe there for ever.
        FileCase{"pipeBeside",
                 [](const fs::path& file) {
                     // The history is written and closed before the pipe is made. mkfifo fails if
                     // the name is taken, so the assertion also relies on the closed store having
                     // left no log of its own there.
                     writeRealHistory(file);
                     ASSERT_EQ(::mkfifo((file.string() + "-wal").c_str(), 0600), 0);
                 },
                 "class.sqlite-wal is not a regular file (a named pipe)"}),
    [](const ::testing::TestParamInfo<FileCase>& row) { return std::string(row.param.name); });

TEST(HistoryReader, AFileOfMoreSessionsThanItsBoundIsRefusedWhole)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 4);
    HistoryReadBounds bounds;
    // The bound is inclusive: four sessions pass a bound of 4 and fail a bound of 3. Past the
    // bound the whole file is refused, as a list cut to the first three would look complete to its
    // reader.
    bounds.mostSessions = 4;
    EXPECT_EQ(HistoryReader::open(file, bounds)->sessions().kept.size(), 4u);
    bounds.mostSessions = 3;
    EXPECT_NE(refusalOf([&] { HistoryReader::open(file, bounds)->sessions(); }).find("more than 3 sessions"),
              std::string::npos);
}

TEST(HistoryReader, AReadingPastItsTimeOrCancelledStopsWithTheReason)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 20);
    HistoryReadBounds bounds;
    // With no time allowed, the limit has passed as soon as the opening is checked, so the test
    // needs neither a slow file nor a wait.
    bounds.openingTime = std::chrono::milliseconds(0);
    EXPECT_NE(refusalOf([&] { HistoryReader::open(file, bounds); }).find("took longer than 0 s"), std::string::npos);
    // The flag is set before the call, which makes the result independent of timing. It is tried
    // on the opening and then on a listing by a reader opened without it, since each call takes
    // its own flag.
    const std::atomic<bool> cancel{true};
    EXPECT_NE(refusalOf([&] { HistoryReader::open(file, {}, &cancel); }).find("cancelled"), std::string::npos);
    const auto reader = HistoryReader::open(file);
    EXPECT_NE(refusalOf([&] { reader->sessions(&cancel); }).find("cancelled"), std::string::npos);
    EXPECT_EQ(reader->sessions().kept.size(), 20u) << "a cancel holds for its call only";
}

TEST(HistoryReader, ReadingNeverWritesToTheFileNorBesideIt)
{
    TemporaryFolder folder;
    // A copy as the program leaves it once closed (in write-ahead-log mode, its log gone), and one in SQLite's
    // other journal mode.
    writeRealHistory(folder / "own.sqlite");
    writeLayoutChangedBy(folder / "other.sqlite", "INSERT INTO notices (at, text) VALUES (1, 'x')");
    for (const char* name : {"own.sqlite", "other.sqlite"}) {
        // The bytes are taken before the reader opens the file, so a change made by opening alone,
        // such as one in the header, would show up too.
        const fs::path file = folder / name;
        const std::string before = contentOf(file);
        {
            // The inner scope ends the reader before the file is compared. SQLite may also write
            // to a database or remove files beside it on closing, and that has to be over by then.
            const auto reader = HistoryReader::open(file);
            reader->sessions();
            reader->unshownNotices();
        }
        // The comparison is wrapped in EXPECT_TRUE so that a failure prints the file's name and
        // not two whole binary files.
        EXPECT_TRUE(contentOf(file) == before) << name;
    }
    std::vector<std::string> names;
    // Listing the folder shows whether a log, shared-memory or journal file was left behind. The
    // order of a directory listing is unspecified, so the names are sorted before they are
    // compared.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.sqlite", "own.sqlite"}));
}

TEST(HistoryReader, AClassFileOfTheProgramIsReadWholeAsTheStoreReadsIt)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 3);
    // The store stays open while the reader works, so the two have the file open at the same time.
    // Comparing whole lists covers the order of the sessions as well as their values.
    const auto store = HistoryStore::openOwn(file, 0);
    const auto reader = HistoryReader::open(file);
    const HistoryReader::Sessions read = reader->sessions();
    EXPECT_EQ(read.leftOut, 0u);
    EXPECT_EQ(read.kept, store->sessions());
    ASSERT_EQ(read.kept.size(), 3u);
    EXPECT_EQ(read.kept[0].questionsRecorded, 3);
    EXPECT_EQ(reader->questionsOf(read.kept[0].uuid).size(), 3u);
    std::size_t questions = 0;
    // Three sessions of three questions give 9 calls, so the walk covers the whole file and not
    // one session.
    reader->forEachQuestion([&](const std::string&, const QuestionRecord&) { ++questions; });
    EXPECT_EQ(questions, 9u);
}

// A copy from a machine whose program has not yet brought it to the current layout is read as it is, without a
// child's name; one of the current layout with the name its child was given.
class AHistoryOfALayoutTheProgramReads : public ::testing::TestWithParam<int> {};

TEST_P(AHistoryOfALayoutTheProgramReads, IsReadWholeWithItsProfile)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 2);
    // The sessions are read through the store before the file is altered, because opening it that
    // way later could migrate it and undo the older layout.
    const std::vector<SessionRecord> written = HistoryStore::openOwn(file, 0)->sessions();
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // The profile is written for both layouts and then dropped again for layout 2, the table
        // being one that layout lacks. OR REPLACE keeps the insert from failing should a key
        // already be there.
        database.execute("INSERT OR REPLACE INTO profile (key, value) VALUES ('child_name', 'Ann Lee'), "
                         "('practice', 'mix share=half')");
        if (GetParam() == 2) {
            // Steps the file back by hand: it removes the two tables that came after layout 2 and
            // sets the number to match. Leaving either table would get the file refused for not
            // matching its layout. A later table added to the program has to be dropped here too.
            database.execute("DROP TABLE profile; DROP TABLE sent_to_server; PRAGMA user_version = 2");
        }
    }
    const auto reader = HistoryReader::open(file);
    EXPECT_EQ(reader->schemaVersion(), GetParam());
    const HistoryReader::Sessions read = reader->sessions();
    EXPECT_EQ(read.leftOut, 0u);
    EXPECT_EQ(read.kept, written);
    EXPECT_EQ(reader->questionsOf(read.kept[0].uuid).size(), 3u);
    const HistoryProfile profile = reader->profile();
    EXPECT_TRUE(profile.passedOver.empty());
    // In a layout without a profile table, the absent name and setting are normal, so they come
    // back as nullopt and nothing is reported as passed over.
    if (GetParam() == 2) {
        EXPECT_EQ(profile.childName, std::nullopt);
        EXPECT_EQ(profile.practiceSetting, std::nullopt);
    } else {
        EXPECT_EQ(profile.childName, "Ann Lee");
        EXPECT_EQ(profile.practiceSetting, "mix share=half");
    }
}

// The oldest and the current layout are the two ends of what is read. The branches in the test
// compare with 2, so they have to be revised if oldestReadSchemaVersion moves. The two values must
// differ, as the test names are built from them.
INSTANTIATE_TEST_SUITE_P(Layouts, AHistoryOfALayoutTheProgramReads,
                         ::testing::Values(oldestReadSchemaVersion, currentSchemaVersion),
                         [](const auto& row) { return "Layout" + std::to_string(row.param); });

struct ProfileCase {
    const char* name;
    // One row for each case, since the test expects exactly one value to be passed over.
    std::string values; // of an INSERT INTO profile (key, value)
    std::string said;
};

class AProfileValueTheProgramNeverWrites : public ::testing::TestWithParam<ProfileCase> {};

// The child's name and the practice setting of a class's file are held to what the program keeps: one that is not
// is passed over with the reason, and the sessions are read all the same.
TEST_P(AProfileValueTheProgramNeverWrites, IsPassedOverWithTheReason)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 1);
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // The profile is emptied first, so the row of the case is the only one. It cannot collide
        // with an existing key, and the other value is sure to be absent.
        database.execute("DELETE FROM profile; INSERT INTO profile (key, value) VALUES " + GetParam().values);
    }
    const auto reader = HistoryReader::open(file);
    const HistoryProfile profile = reader->profile();
    EXPECT_EQ(profile.childName, std::nullopt);
    EXPECT_EQ(profile.practiceSetting, std::nullopt);
    ASSERT_EQ(profile.passedOver.size(), 1u);
    EXPECT_NE(english(profile.passedOver[0]).find(GetParam().said), std::string::npos)
        << english(profile.passedOver[0]);
    EXPECT_EQ(reader->sessions().kept.size(), 1u);
}

// printf('%.*c', 201, 'x') makes 201 letters, one more than the limit of 200. The byte ff occurs
// nowhere in UTF-8, and the CAST stores it as text, so the encoding is what fails. x'416e6e' is
// the reverse: its bytes spell Ann, but it is stored as a blob, which a TEXT column does not
// convert, so the type is what fails.
INSTANTIATE_TEST_SUITE_P(
    Values, AProfileValueTheProgramNeverWrites,
    ::testing::Values(
        ProfileCase{"nameTooLong", "('child_name', printf('%.*c', 201, 'x'))", "is not a line of 1 to 200 characters"},
        ProfileCase{"nameOfTwoLines", "('child_name', 'Ann' || char(10) || 'Lee')", "the child's name \"Ann"},
        ProfileCase{"nameNotUtf8", "('child_name', CAST(x'416e6eff' AS TEXT))", "the child's name"},
        ProfileCase{"nameAsBytes", "('child_name', x'416e6e')", "the child's name is not a text"},
        ProfileCase{"emptyName", "('child_name', '')", "the child's name \"\""},
        ProfileCase{"practiceTooLong", "('practice', printf('%.*c', 201, 'x'))", "the practice setting"},
        ProfileCase{"practiceAsBlob", "('practice', x'00')", "the practice setting is not a text"}),
    [](const ::testing::TestParamInfo<ProfileCase>& row) { return std::string(row.param.name); });

// Keys of the profile the program does not write are no part of what it reads.
// The sums a session left before its results shows in the list, by operation, are those of its questions as they
// are read one by one: asked, picked, right at the first pick, its time, answered (picked, passed or left with NEXT
// QUESTION), whether only the sessions without results are summed or all.
TEST(HistoryReader, TheSumsOfASessionLeftAreThoseOfItsQuestions)
{
    TemporaryFolder folder;
    const fs::path file = folder / "left.sqlite";
    const std::string uuid = "44444444-4444-4444-8444-444444444444";
    OperationFlags operations;
    operations[static_cast<int>(Operation::Addition)] = 1;
    operations[static_cast<int>(Operation::Multiplication)] = 1;
    // The session is set up for 20 questions but just 11 are asked. Odd numbers are additions and
    // even ones multiplications, so two of the four tallies fill and the other two must stay at
    // zero.
    std::vector<HistoryEvent> events{SessionBegun{uuid, 1772442000000, {1, 9, 20}, operations}};
    for (int n = 1; n <= 11; ++n) {
        const Operation operation = n % 2 == 0 ? Operation::Multiplication : Operation::Addition;
        const PoolRow row = testing::problemNumber(n, operation);
        events.push_back(QuestionAsked{uuid, QuestionRecord{n,
                                                            row.text,
                                                            operation,
                                                            row.operandA,
                                                            row.operandB,
                                                            row.correctAnswer(),
                                                            row.choices,
                                                            1,
                                                            {},
                                                            {},
                                                            false}});
        // Questions 5 and 10 are passed: they count as asked and answered but not as picked, and
        // add nothing to the time.
        if (n % 5 == 0) {
            events.push_back(NextChosen{uuid, n, 3000, true}); // passed without a pick
            continue;
        }
        // Question 11 gets neither a pick nor a NEXT QUESTION, so it is asked but not answered.
        // This is what makes the two counts differ for additions.
        if (n == 11) {
            break; // on the screen as the session was left
        }
        int order = 1;
        // Questions 3, 6 and 9 get a wrong pick first and the right one second, with orders 1 and
        // 2. The later right pick must not count as right at the first try, and the time summed is
        // that of the wrong pick, 703 ms for question 3 and not 1003.
        if (n % 3 == 0) {
            events.push_back(AnswerPicked{uuid, n, order++, {2, row.choices[1], false, 700 + n}});
        }
        events.push_back(AnswerPicked{uuid, n, order, {1, row.choices[0], true, 1000 + n}});
        // Question 7 is picked but never left, which shows that a pick by itself makes a question
        // answered.
        if (n != 7) {
            events.push_back(NextChosen{uuid, n, 2500, false});
        }
    }
    events.push_back(SessionAbandoned{uuid, 1772442100000});
    const auto store = HistoryStore::openOwn(file, 0);
    store->apply(events);

    const auto reader = HistoryReader::open(file);
    // Additions come to 6 asked, 4 picked, 2 right at the first pick (1 and 7), 1001 + 703 + 1007
    // + 709 = 3420 ms and 5 answered. Multiplications come to 5 asked, 4 picked, 3 right at the
    // first pick (2, 4 and 8), 1002 + 1004 + 706 + 1008 = 3720 ms and 5 answered.
    std::array<OperationTally, 4> expected{};
    int recorded = 0;
    for (const QuestionRecord& question : reader->questionsOf(uuid)) {
        // Operations are numbered from 1 and the tallies from 0, hence the subtraction. With at(),
        // a number outside the four throws instead of writing past the array.
        OperationTally& tally = expected.at(static_cast<std::size_t>(static_cast<int>(question.operation) - 1));
        ++tally.asked;
        ++recorded;
        if (!question.picks.empty()) {
            ++tally.picked;
            tally.firstPickRight += question.picks.front().right ? 1 : 0;
            tally.firstPickMsSum += question.picks.front().msSinceShown;
        }
        tally.answered += !question.picks.empty() || question.passed || question.nextChosenMs ? 1 : 0;
    }
    ASSERT_EQ(recorded, 11);
    ASSERT_EQ(expected[0].answered, 5) << "the test's own session: 1, 3, 5 passed, 7 without NEXT QUESTION, 9";
    // The session was abandoned and has no results, so both ways of summing must include it and
    // give the same figures.
    for (const auto which : {HistoryReader::Tallies::WithoutResults, HistoryReader::Tallies::Every}) {
        const HistoryReader::Sessions read = reader->sessions(nullptr, which);
        ASSERT_EQ(read.kept.size(), 1u);
        EXPECT_EQ(read.leftOut, 0u);
        EXPECT_EQ(read.kept[0].questionsRecorded, recorded);
        for (std::size_t op = 0; op < expected.size(); ++op) {
            const OperationTally& tally = read.kept[0].tallies.at(op);
            EXPECT_EQ(tally.asked, expected.at(op).asked) << op;
            EXPECT_EQ(tally.picked, expected.at(op).picked) << op;
            EXPECT_EQ(tally.firstPickRight, expected.at(op).firstPickRight) << op;
            EXPECT_EQ(tally.firstPickMsSum, expected.at(op).firstPickMsSum) << op;
            EXPECT_EQ(tally.answered, expected.at(op).answered) << op;
        }
    }
}

TEST(HistoryReader, AProfileKeyTheProgramDoesNotKnowIsPassedOverUnread)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file, 1);
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // A blob under a known key would be reported as no text. Under 'colour' it leaves
        // passedOver empty, which shows that an unknown key is neither read nor complained of.
        database.execute("INSERT OR REPLACE INTO profile (key, value) VALUES ('child_name', 'Ann'), ('colour', x'00')");
    }
    const HistoryProfile profile = HistoryReader::open(file)->profile();
    EXPECT_EQ(profile.childName, "Ann");
    EXPECT_TRUE(profile.passedOver.empty());
}

// A session of the program's own, next to which one with a value it never writes is put.
struct ValueCase {
    const char* name;
    std::string columns; // assignments of an UPDATE of the second session, or of its questions
    bool ofQuestions;
    std::string said;
};

class ASessionOfAValueTheProgramNeverWrites : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ASessionOfAValueTheProgramNeverWrites, IsLeftOutWithTheReasonAndTheOthersAreKept)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file);
    const ValueCase& c = GetParam();
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // Without this SQLite would reject the updates that break the layout's own checks, and the
        // bad value would never reach the reader.
        database.execute("PRAGMA ignore_check_constraints = ON");
        // The second session written has id 2. With ofQuestions set, all three of its questions
        // get the value; otherwise its one row in sessions does.
        database.execute(c.ofQuestions ? "UPDATE questions SET " + c.columns + " WHERE session_id = 2"
                                       : "UPDATE sessions SET " + c.columns + " WHERE id = 2");
    }
    const HistoryReader::Sessions read = HistoryReader::open(file)->sessions();
    ASSERT_EQ(read.kept.size(), 1u);
    EXPECT_EQ(read.kept[0].uuid, "22222220-2222-4222-8222-222222222222");
    EXPECT_EQ(read.leftOut, 1u);
    ASSERT_EQ(read.reasons.size(), 1u);
    const std::string reason = english(read.reasons[0]);
    // rfind from position 0 matches at the very start or not at all, so the reason has to begin
    // with the session's id.
    EXPECT_EQ(reason.rfind("session 2: ", 0), 0u) << reason;
    EXPECT_NE(reason.find(c.said), std::string::npos) << reason;
}

// Many values are just outside a rule. The sessions have 2 of 3 right, so "100.00%" is well formed
// but contradicts the counts. 4102444800001 is one millisecond past the start of 2100, 4294967296
// is 2 to the power 32, and 16 is the first bit after the four operations (1, 2, 4, 8). E282 is a
// three-byte character cut after two. An INTEGER column keeps 'one' as text and 1e308 as a real,
// so such types do reach the reader.
INSTANTIATE_TEST_SUITE_P(
    Values, ASessionOfAValueTheProgramNeverWrites,
    ::testing::Values(
        ValueCase{"negativeCount", "question_count = -5, right_first_try = -3", false, "counts -5 questions"},
        ValueCase{"moreRightThanAsked", "right_first_try = 10", false, "10 of 3 questions right"},
        ValueCase{"fiveHundredPercent", "percentage = '500.00%'", false, "percentage \"500.00%\""},
        ValueCase{"percentageOfOtherCounts", "percentage = '100.00%'", false, "not that of 2 of 3"},
        ValueCase{"percentageAsAFraction", "percentage = '0.67'", false, "percentage \"0.67\""},
        ValueCase{"gradeG", "grade = 'G'", false, "grade \"G\" is none of A, B, C, D and F"},
        ValueCase{"yearFar", "started_at = 1e308", false, "start is not a whole number"},
        ValueCase{"after2100", "ended_at = 4102444800001", false, "not a time between 1970 and 2100"},
        ValueCase{"textForNumber", "smallest = 'one'", false, "smallest number is not a whole number"},
        ValueCase{"beyond32Bits", "problems = 4294967296", false, "number of problems is beyond 32 bits"},
        ValueCase{"rangeBeyondTheGenerator", "largest = 46341", false, "numbers 1 to 46341"},
        ValueCase{"negativeTime", "elapsed_ms = -1", false, "time -1 ms"},
        ValueCase{"noOperationMask", "operations = 16", false, "operations are not any of the four"},
        ValueCase{"outcome", "outcome = 'won'", false, "outcome is none"},
        ValueCase{"notUtf8", "name = CAST(X'E282' AS TEXT)", false, "name is not a text of at most 32767"},
        ValueCase{"nameTooLong", "name = printf('%.*c', 32768, 'x')", false, "name is not a text"},
        ValueCase{"blobName", "name = X'41'", false, "name is not a text"},
        ValueCase{"tagWithSpaces", "uuid = 'a b'", false, "tag \"a b\""},
        ValueCase{"resultOfAnUnfinished", "outcome = 'running', ended_at = NULL", false, "has a result"},
        ValueCase{"firstPickTimeAsText", "first_pick_ms = 'fast'", true, "first picks hold values"},
        ValueCase{"firstPickRightTwo", "first_pick_right = 2", true, "first picks hold values"},
        ValueCase{"firstPickNegative", "first_pick_ms = -4", true, "first picks hold values"},
        ValueCase{"firstPickAfterTheLongest", "first_pick_ms = 86400000001", true, "first picks hold values"},
        ValueCase{"firstPickWithoutItsTime", "first_pick_ms = NULL", true, "first picks hold values"},
        ValueCase{"firstPickRightAsBlob", "first_pick_right = X'01'", true, "first picks hold values"},
        ValueCase{"operationFive", "operation = 5", true, "its operation is numbered 5"}),
    [](const ::testing::TestParamInfo<ValueCase>& row) { return std::string(row.param.name); });

struct QuestionCase {
    const char* name;
    // The sql names session 1 itself, because the test expects the second session to stay
    // readable.
    std::string sql; // run on a real history, on its first session's questions or picks
    std::string said;
};

class AQuestionOfAValueTheProgramNeverWrites : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(AQuestionOfAValueTheProgramNeverWrites, RefusesItsSessionsQuestionsWithTheReason)
{
    TemporaryFolder folder;
    const fs::path file = folder / "class.sqlite";
    writeRealHistory(file);
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // Foreign keys are off as well, because the case that renumbers question 3 to 51 leaves
        // its picks naming 3.
        database.execute("PRAGMA ignore_check_constraints = ON; PRAGMA foreign_keys = OFF;");
        database.execute(GetParam().sql);
    }
    // Opening is outside refusalOf: it has to succeed, as the values of questions are checked when
    // they are read and not before.
    const auto reader = HistoryReader::open(file);
    const std::string refused = refusalOf([&] { reader->questionsOf("22222220-2222-4222-8222-222222222222"); });
    EXPECT_NE(refused.find(GetParam().said), std::string::npos) << refused;
    // The walk over all sessions meets the same bad question and ends with the same reason, so its
    // caller cannot take a partial walk for a whole one.
    EXPECT_NE(refusalOf([&] {
                  reader->forEachQuestion([](const std::string&, const QuestionRecord&) {});
              }).find(GetParam().said),
              std::string::npos);
    // The same reader is used after two refusals, so a refusal must leave it usable and the other
    // session unaffected.
    EXPECT_EQ(reader->questionsOf("22222221-2222-4222-8222-222222222222").size(), 3u) << "another session's";
}

// The sentence of 1048576 characters is over the 256 KiB bound on one value and is refused for its
// size, while the one of 1001 is over the text limit by a single character. 1.5 stays a real in an
// INTEGER column, as converting it would lose the half.
INSTANTIATE_TEST_SUITE_P(
    Values, AQuestionOfAValueTheProgramNeverWrites,
    ::testing::Values(
        QuestionCase{"megabyteSentence",
                     "UPDATE questions SET sentence = printf('%.*c', 1048576, 'x') WHERE session_id = 1 AND number = 2",
                     "holds a value larger than 256 KiB"},
        QuestionCase{"longSentence",
                     "UPDATE questions SET sentence = printf('%.*c', 1001, 'x') WHERE session_id = 1 AND number = 2",
                     "question 2 is not a text of 1 to 1000 characters"},
        QuestionCase{"answerAtG", "UPDATE questions SET correct_position = 7 WHERE session_id = 1 AND number = 1",
                     "no place for its answer"},
        QuestionCase{"answerNotOffered", "UPDATE questions SET offered_a = 0 WHERE session_id = 1 AND number = 1",
                     "does not offer its right answer"},
        QuestionCase{"operationFive", "UPDATE questions SET operation = 5 WHERE session_id = 1 AND number = 1",
                     "operation is numbered 5"},
        QuestionCase{"pickOfNoAnswer", "UPDATE picks SET value = 99 WHERE session_id = 1 AND question_number = 1",
                     "a pick that is not one of its answers"},
        QuestionCase{"pickTimeAsReal", "UPDATE picks SET ms = 1.5 WHERE session_id = 1", "pick's time is not a whole"},
        QuestionCase{"numberFiftyOne", "UPDATE questions SET number = 51 WHERE session_id = 1 AND number = 3",
                     "a question is numbered 51"}),
    [](const ::testing::TestParamInfo<QuestionCase>& row) { return std::string(row.param.name); });

TEST(HistoryReader, TheNoticesNotYetShownAreReadAndLeftUnshown)
{
    TemporaryFolder folder;
    const fs::path file = folder / "own.sqlite";
    HistoryStore::openOwn(file, 0)->addNotice(1, "The history file could not be read.");
    // Each reading opens the file anew. The second would find nothing if the first had marked the
    // notice as shown in the file.
    EXPECT_EQ(HistoryReader::open(file)->unshownNotices(),
              std::vector<std::string>{"The history file could not be read."});
    EXPECT_EQ(HistoryReader::open(file)->unshownNotices().size(), 1u) << "still not shown";
}

} // namespace
} // namespace quorbel::history
