/*
 * Checks that sessions written to an SQLite history file read back as they were played, and that
 * files of older, later or damaged form are handled on opening. Steps reach the store by two ways:
 * through a recorder whose clocks the tests move by hand, or as events given straight to apply().
 * What was kept is then read back through sessions(), questionsOf() and the getters of the profile
 * and notices. The migration tests first build a file with a bare SqliteDatabase in a block of its
 * own, so its connection is closed before openOwn() opens the same path.
 */
#include "history/HistoryStore.h"

#include "history/HistorySchema.h"
#include "history/LocalTime.h"
#include "history/SessionRecorder.h"
#include "history/Sqlite.h"
#include "settings/UserFolders.h"

#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sqlite3.h>

#include <stdexcept>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::FakeWallClock;
using testing::ManualSteadyClock;
using testing::modeOf;
using testing::StoreSink;

// A store in a temporary folder, with a recorder that writes each step into it at once.
struct RecordedStore {
    // The order of the members matters: they are built from the top down, the store needing the
    // file and the wall clock, the sink the store, and the recorder the sink and both clocks. They
    // are destroyed from the bottom up, so the store goes before the folder that holds its file.
    TemporaryFolder folder;
    // The two folders between the temporary folder and the file are named here but not made; the
    // test of the file's permissions looks at the modes of both.
    fs::path file = folder / "data" / "Quorbel" / "history.sqlite";
    FakeWallClock wallClock;
    ManualSteadyClock steadyClock;
    std::unique_ptr<HistoryStore> store = HistoryStore::openOwn(file, wallClock.now());
    StoreSink sink{*store};
    SessionRecorder recorder{sink, steadyClock, wallClock};
};

OperationFlags operations(std::initializer_list<Operation> selected)
{
    OperationFlags flags;
    for (const Operation operation : selected) {
        // The enumerator's own number is the index of its flag, so the order of the list passed in
        // makes no difference.
        flags[static_cast<int>(operation)] = 1;
    }
    return flags;
}

TEST(HistoryStore, ASessionIsRecordedAsItRunsWithEveryQuestionAndPick)
{
    RecordedStore s;
    const WallTimeMs start = s.wallClock.now();
    s.recorder.sessionStarted({2, 9, 3}, operations({Operation::Addition, Operation::Division}));
    // The numbers checked below come from problemNumber(): problem 1 has the operands 1 and 2 and
    // the right answer 11, and problems 2 and 3 have the right answers 21 and 31. Without an
    // operation given, a problem counts as an addition.
    PoolRow first = testing::problemNumber(1, Operation::Division);
    // The correct answer at D.
    s.recorder.questionShown(1, first, {12, 13, 14, 11}, Answer::D);
    // Times within a question are counted from the moment it was shown, not from the pick before.
    // The picks therefore fall at 1200 ms and 1200 + 800 = 2000 ms, and the next question is
    // chosen at 2000 + 500 = 2500 ms.
    s.steadyClock.advance(1200ms);
    s.recorder.answerPicked(Answer::A);
    s.steadyClock.advance(800ms);
    s.recorder.answerPicked(Answer::D);
    s.steadyClock.advance(500ms);
    s.recorder.nextQuestionChosen();
    s.recorder.questionShown(2, testing::problemNumber(2), {21, 22, 23, 24}, Answer::A);
    s.steadyClock.advance(3000ms);
    s.recorder.nextQuestionChosen();
    s.recorder.questionShown(3, testing::problemNumber(3), {34, 31, 32, 33}, Answer::B);
    s.steadyClock.advance(700ms);
    s.recorder.answerPicked(Answer::B);
    s.recorder.nextQuestionChosen();
    // The two clocks are moved apart on purpose: the end of the session is taken from the wall
    // clock, 9000 ms after its start, while the steady clock has by now gone 1200 + 800 + 500 +
    // 3000 + 700 = 6200 ms, the elapsed time handed over with the results.
    s.wallClock.advance(9s);
    s.recorder.sessionFinished({3, 1, "33.33%", 'F', 6200ms});
    // The name comes after the session has finished and must still reach its row. Its quotes,
    // comma and non-ASCII letter have to read back unchanged.
    s.recorder.nameEntered("Zoë \"Z\", 7");

    const std::vector<SessionRecord> sessions = s.store->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const SessionRecord& session = sessions.front();
    EXPECT_TRUE(isUuid(session.uuid)) << session.uuid;
    EXPECT_EQ(session.uuid, s.recorder.sessionUuid());
    EXPECT_EQ(session.startedAt, start);
    EXPECT_EQ(session.endedAt, start + 9000);
    EXPECT_EQ(session.settings, (SessionSettings{2, 9, 3}));
    EXPECT_EQ(session.operations, operations({Operation::Addition, Operation::Division}));
    EXPECT_EQ(session.outcome, SessionOutcome::Finished);
    EXPECT_EQ(session.name, "Zoë \"Z\", 7");
    EXPECT_EQ(session.questionCount, 3);
    EXPECT_EQ(session.rightFirstTry, 1);
    EXPECT_EQ(session.percentage, "33.33%");
    EXPECT_EQ(session.grade, "F");
    EXPECT_EQ(session.elapsedMs, 6200);
    EXPECT_EQ(session.questionsRecorded, 3);
    // The last value of a tally is the time of first picks: 1200 for the division, although its
    // right pick came at 2000. Of the two additions, the second question had no pick and adds no
    // time, which leaves the 700 of the third.
    EXPECT_EQ(tallyOf(session, Operation::Division), (OperationTally{1, 0, 1, 1, 1200}));
    EXPECT_EQ(tallyOf(session, Operation::Addition), (OperationTally{2, 1, 1, 2, 700}));

    const std::vector<QuestionRecord> questions = s.store->questionsOf(session.uuid);
    ASSERT_EQ(questions.size(), 3u);
    // After the operands 1 and 2 and the right answer 11 come the four answers offered and the
    // position of the right one. Positions count from 1, so D is 4. A pick holds its position, the
    // value there, whether it was right and its time: A gives {1, 12, false, 1200}.
    const QuestionRecord expectedFirst{1,
                                       first.text,
                                       Operation::Division,
                                       1,
                                       2,
                                       11,
                                       {12, 13, 14, 11},
                                       4,
                                       {{1, 12, false, 1200}, {4, 11, true, 2000}},
                                       2500,
                                       false};
    EXPECT_EQ(questions[0], expectedFirst);
    EXPECT_TRUE(questions[1].picks.empty());
    EXPECT_TRUE(questions[1].passed) << "moved on with NEXT QUESTION and no pick";
    EXPECT_EQ(questions[1].nextChosenMs, 3000);
    // B is position 2, where this question offered 31, its right answer.
    EXPECT_EQ(questions[2].picks, (std::vector<PickRecord>{{2, 31, true, 700}}));
    EXPECT_FALSE(questions[2].passed);
}

TEST(HistoryStore, ASessionLeftBeforeItsResultsIsKeptWithItsQuestionsSoFar)
{
    RecordedStore s;
    s.recorder.sessionStarted({1, 9, 10}, operations({Operation::Subtraction}));
    s.recorder.questionShown(1, testing::problemNumber(1, Operation::Subtraction), {11, 12, 13, 14}, Answer::A);
    s.recorder.answerPicked(Answer::C);
    s.recorder.nextQuestionChosen();
    s.recorder.questionShown(2, testing::problemNumber(2, Operation::Subtraction), {21, 22, 23, 24}, Answer::A);
    // The end of the session is fixed by the first leaving, at 40 s. The second comes at 45 s and
    // would show as 45000 below if it moved the end.
    s.wallClock.advance(40s);
    s.recorder.sessionLeft();
    // Nothing more belongs to the session: a second leaving, a late pick, a name.
    s.wallClock.advance(5s);
    s.recorder.sessionLeft();
    s.recorder.answerPicked(Answer::A);
    s.recorder.nameEntered("Sam");

    const std::vector<SessionRecord> sessions = s.store->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].outcome, SessionOutcome::Left);
    EXPECT_EQ(sessions[0].endedAt, sessions[0].startedAt + 40000);
    EXPECT_EQ(sessions[0].name, "");
    // The count of questions comes with the results, which this session did not reach, so it stays
    // 0 although two questions are stored and can be read.
    EXPECT_EQ(sessions[0].questionCount, 0);
    const std::vector<QuestionRecord> questions = s.store->questionsOf(sessions[0].uuid);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].picks.size(), 1u);
    EXPECT_TRUE(questions[1].picks.empty());
    EXPECT_FALSE(questions[1].nextChosenMs) << "the session ended on it";
}

TEST(HistoryStore, ANewSessionBegunWhileOneRunsLeavesThatOne)
{
    RecordedStore s;
    s.recorder.sessionStarted({1, 9, 10}, operations({Operation::Addition}));
    const std::string first = s.recorder.sessionUuid();
    s.recorder.sessionStarted({1, 9, 10}, operations({Operation::Addition}));
    EXPECT_NE(s.recorder.sessionUuid(), first);
    const std::vector<SessionRecord> sessions = s.store->sessions();
    ASSERT_EQ(sessions.size(), 2u);
    // Sessions are told apart by uuid and not by place, since the wall clock is not moved between
    // the two starts and both may carry the same start time.
    for (const SessionRecord& session : sessions) {
        EXPECT_EQ(session.outcome, session.uuid == first ? SessionOutcome::Left : SessionOutcome::Running);
    }
}

TEST(HistoryStore, ANewStoreIsTheUsersAloneInWriteAheadLogModeAtTheCurrentLayout)
{
    RecordedStore s;
    // Something has to be written before the modes are read, so that the log exists, and the store
    // has to stay open meanwhile: SQLite normally deletes the log when the last connection closes.
    s.store->apply(testing::wholeSession(newUuid(), 0, 2));
    EXPECT_EQ(modeOf(s.file), 0600);
    EXPECT_EQ(modeOf(s.file.parent_path()), 0700);
    EXPECT_EQ(modeOf(s.file.parent_path().parent_path()), 0700);
    fs::path log = s.file;
    // The suffix is joined with += because / would make it the name of an entry inside a folder
    // called history.sqlite.
    log += "-wal";
    ASSERT_TRUE(fs::exists(log));
    EXPECT_EQ(modeOf(log), 0600);
    EXPECT_EQ(s.store->schemaVersion(), currentSchemaVersion);
    // A second connection is asked for the mode because write-ahead logging is a property of the
    // file that lasts from one connection to the next, not a setting of the store's own
    // connection.
    SqliteDatabase other(s.file, SqliteDatabase::Mode::ReadOnly);
    auto mode = other.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
}

TEST(HistoryStore, AStoreOfTheFirstLayoutIsBroughtUpToDateWithItsSessionsKept)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        SqliteDatabase first(file, SqliteDatabase::Mode::ReadWrite);
        migrateTo(first, 1);
        ASSERT_EQ(schemaVersionOf(first), 1);
        // The rows are written in plain SQL because the store itself writes the current layout.
        // Question 1 has a wrong first pick of 7 at 1800 ms and then the right 6 at 2600 ms;
        // question 2 has one pick, the right 5 at 900 ms, and no time for the next question.
        first.execute(R"sql(
            INSERT INTO sessions (id, uuid, started_at, smallest, largest, problems, operations, outcome, name)
                VALUES (7, 'u-1', 1000, 1, 9, 2, 5, 'left', 'Ann');
            INSERT INTO questions (session_id, number, sentence, operation, operand_a, operand_b, correct_answer,
                offered_a, offered_b, offered_c, offered_d, correct_position, next_ms, passed)
                VALUES (7, 1, 'One', 3, 2, 3, 6, 6, 7, 8, 9, 1, 4000, 0),
                       (7, 2, 'Two', 1, 2, 3, 5, 6, 7, 8, 5, 4, NULL, 0);
            INSERT INTO picks (session_id, question_number, pick_order, position, value, right, ms)
                VALUES (7, 1, 1, 2, 7, 0, 1800), (7, 1, 2, 1, 6, 1, 2600), (7, 2, 1, 4, 5, 1, 900);
        )sql");
    }
    const auto store = HistoryStore::openOwn(file, 0);
    EXPECT_EQ(store->schemaVersion(), currentSchemaVersion);
    const std::vector<SessionRecord> sessions = store->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].name, "Ann");
    EXPECT_EQ(sessions[0].outcome, SessionOutcome::Left);
    // The session's operations are stored as a sum of bits: 5 is 1 + 4, addition and
    // multiplication. The questions hold a plain number instead, 1 for addition and 3 for
    // multiplication.
    EXPECT_EQ(sessions[0].operations, operations({Operation::Addition, Operation::Multiplication}));
    // The first picks, worked out from the picks by the migration.
    EXPECT_EQ(tallyOf(sessions[0], Operation::Multiplication), (OperationTally{1, 0, 1, 1, 1800}));
    // The one pick was right at once, so it counts as right on the first try and its 900 ms is the
    // time of the first pick.
    EXPECT_EQ(tallyOf(sessions[0], Operation::Addition), (OperationTally{1, 1, 1, 1, 900}));
    const std::vector<QuestionRecord> questions = store->questionsOf("u-1");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].picks.size(), 2u);
    EXPECT_EQ(questions[0].nextChosenMs, 4000);
    // And the notices of the new layout work.
    store->addNotice(1, "hello");
    EXPECT_EQ(store->takeNotices(), std::vector<std::string>{"hello"});
}

TEST(HistoryStore, AStoreOfALaterLayoutIsRefusedAndLeftAsItIs)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        SqliteDatabase later(file, SqliteDatabase::Mode::ReadWrite);
        // One more than the current version is the smallest number that counts as later. The table
        // gives the file content of its own to compare afterwards.
        later.execute("CREATE TABLE future (x); PRAGMA user_version = " + std::to_string(currentSchemaVersion + 1));
    }
    const std::string before = contentOf(file);
    EXPECT_THROW(HistoryStore::openOwn(file, 0), SqliteError);
    // The bytes are compared inside EXPECT_TRUE so that a failure does not print two whole
    // database files.
    EXPECT_TRUE(contentOf(file) == before) << "the file was changed";
    // Being too new is not being damaged: the file must not be moved aside under the name a
    // damaged one would get for the time 0 given to openOwn().
    EXPECT_FALSE(fs::exists(folder / ("history.sqlite.broken-" + isoDate(toLocal(0)))));
}

// A history of an earlier layout, with a session in it, brought up to date: its profile holds the child's name it was
// given, its sessions are kept and the record of what was sent to a school's server is there, empty.
class AStoreOfAnEarlierLayout : public ::testing::TestWithParam<int> {};

TEST_P(AStoreOfAnEarlierLayout, IsBroughtUpToDateWithTheChildsNameInOneStep)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        SqliteDatabase earlier(file, SqliteDatabase::Mode::ReadWrite);
        migrateTo(earlier, GetParam());
        earlier.execute("INSERT INTO sessions (id, uuid, started_at, smallest, largest, problems, operations, outcome) "
                        "VALUES (3, 'u-3', 1000, 1, 9, 2, 4, 'left')");
    }
    // A migration that fails on its way changes nothing: the child's name is asked within its transaction.
    const auto failing = []() -> std::string { throw SqliteError(SQLITE_FULL, "database or disk is full"); };
    EXPECT_THROW(HistoryStore::openOwn(file, {.now = 0, .childName = failing}), SqliteError);
    {
        SqliteDatabase unchanged(file, SqliteDatabase::Mode::ReadOnly);
        // For a store of layout 1 this also shows that the steps in between are undone together: a
        // file left at version 2 would fail here.
        EXPECT_EQ(schemaVersionOf(unchanged), GetParam());
    }
    int asked = 0;
    const auto store = HistoryStore::openOwn(file, {.now = 0, .childName = [&asked] {
                                                        ++asked;
                                                        return std::string("Ann Lee");
                                                    }});
    EXPECT_EQ(store->schemaVersion(), currentSchemaVersion);
    EXPECT_EQ(store->childName(), "Ann Lee");
    // The migration gives the profile a name but no practice setting, which stays without a value
    // until one is set.
    EXPECT_EQ(store->practiceSettingText(), std::nullopt);
    ASSERT_EQ(store->sessions().size(), 1u);
    // The session starts at 1000, after the limit of 0, so it is not listed for its age but
    // because it was left and no copy of it is noted for that server.
    EXPECT_EQ(store->unsentSessions("school:5432/quorbel", 0, 10), std::vector<std::string>{"u-3"});
    // Opened again, it is not asked again, and a name set stays.
    store->setChildName("Ann");
    // The first store is still open here, so the name set through it has to be visible to a second
    // connection on the same file.
    const auto again = HistoryStore::openOwn(file, {.now = 0, .childName = [&asked] {
                                                        ++asked;
                                                        return std::string("Someone else");
                                                    }});
    EXPECT_EQ(again->childName(), "Ann");
    EXPECT_EQ(asked, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AStoreOfAnEarlierLayout, ::testing::Values(1, 2),
                         [](const auto& row) { return "Layout" + std::to_string(row.param); });

TEST(HistoryStore, ANewStoreIsNamedAfterTheAccountUnlessToldOtherwise)
{
    TemporaryFolder folder;
    const std::string account = childNameOfAccount(userAccount());
    const auto byAccount = HistoryStore::openOwn(folder / "a.sqlite", 0);
    // An account may give no usable name, and the store then has none. Both outcomes are accepted,
    // so the test does not depend on who runs it.
    EXPECT_EQ(byAccount->childName(), account.empty() ? std::nullopt : std::optional<std::string>(account));
    // A name the history would not keep gives it none, rather than a name no one chose.
    for (const std::string& unfit : {std::string(), std::string("Ann\nLee"), std::string(201, 'x')}) {
        const auto store =
            HistoryStore::openOwn(folder / "b.sqlite", {.now = 0, .childName = [&unfit] { return unfit; }});
        EXPECT_EQ(store->childName(), std::nullopt) << unfit;
        // Each round needs a file that does not exist yet: a store already made is not asked for a
        // name again, and the next unfit one would go untested.
        fs::remove(folder / "b.sqlite");
    }
}

struct ProfileValueCase {
    // Becomes part of the test's name, where GoogleTest allows letters, digits and underscores but
    // no spaces.
    const char* name;
    std::string value;
    bool kept;
};

class AProfileValue : public ::testing::TestWithParam<ProfileValueCase> {};

// Both values of the profile are held to what the program keeps: set, they read back; refused, nothing changes.
TEST_P(AProfileValue, IsKeptOnlyWhenItIsALineOfTheRightLength)
{
    RecordedStore s;
    // Both values are given known contents first, so that after a refusal the old value can be
    // seen to be still there.
    s.store->setChildName("Ann");
    s.store->setPracticeSettingText("off");
    const ProfileValueCase& c = GetParam();
    // One case is run against both values, the child's name first and then the practice setting,
    // since the same limits hold for the two.
    for (const bool name : {true, false}) {
        const auto set = [&] { name ? s.store->setChildName(c.value) : s.store->setPracticeSettingText(c.value); };
        const auto read = [&] { return name ? s.store->childName() : s.store->practiceSettingText(); };
        if (c.kept) {
            set();
            EXPECT_EQ(read(), c.value);
        } else {
            EXPECT_THROW(set(), std::invalid_argument);
            EXPECT_EQ(read(), name ? "Ann" : "off");
        }
    }
}

// The limit is 200 characters, not bytes: 200 are kept and 201 refused. A value must also have at
// least one character, be valid UTF-8, which a byte \xff can't be part of, and hold no line break
// or tab.
INSTANTIATE_TEST_SUITE_P(
    Values, AProfileValue,
    ::testing::Values(ProfileValueCase{"Plain", "mix share=half", true}, ProfileValueCase{"NotAscii", "Zoë Ünal", true},
                      ProfileValueCase{"LongestKept", std::string(200, 'x'), true},
                      ProfileValueCase{"LongestKeptInCharacters",
                                       std::string(100, 'x') +
                                           [] {
                                               std::string wide;
                                               // Each round adds one character of two bytes. With
                                               // the 100 letters before it the value has 200
                                               // characters in 300 bytes, so a limit counted in
                                               // bytes would refuse it.
                                               for (int i = 0; i < 100; ++i) {
                                                   wide += "\xc3\xa9";
                                               }
                                               return wide;
                                           }(),
                                       true},
                      ProfileValueCase{"Empty", "", false}, ProfileValueCase{"TooLong", std::string(201, 'x'), false},
                      ProfileValueCase{"NotUtf8", "Ann \xff", false}, ProfileValueCase{"LineBreak", "Ann\nLee", false},
                      ProfileValueCase{"Tab", "Ann\tLee", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HistoryStore, TheChildsNameHasNoSpacesAroundIt)
{
    RecordedStore s;
    // Spaces at either end are refused with an exception and not trimmed, while the one inside
    // \"Ann Lee\" is kept.
    EXPECT_THROW(s.store->setChildName(" Ann"), std::invalid_argument);
    EXPECT_THROW(s.store->setChildName("Ann "), std::invalid_argument);
    s.store->setChildName("Ann Lee");
    EXPECT_EQ(s.store->childName(), "Ann Lee");
}

// What a school's server is to be sent: the sessions ended, or begun long ago, whose copy there is missing or less
// complete than they now are; for another server, all of them.
TEST(HistoryStore, TheSessionsUnsentAreThoseWhoseCopyOnThatServerIsMissingOrLessComplete)
{
    RecordedStore s;
    const std::string server = "school:5432/quorbel";
    const WallTimeMs start = 1772442000000;
    // Writes a whole session, or one still running: the last step of wholeSession() is the showing
    // of the results, and without it the session has its questions but no end.
    const auto begin = [&](const std::string& uuid, WallTimeMs at, int questions, bool finish) {
        std::vector<HistoryEvent> steps = testing::wholeSession(uuid, at, questions);
        if (!finish) {
            steps.pop_back();
        }
        s.store->apply(steps);
    };
    begin("a-finished", start, 3, true);
    begin("b-running-long-ago", start - 13 * 3600 * 1000, 2, false);
    begin("c-running-now", start + 60000, 2, false);
    s.store->apply({SessionBegun{"d-left", start + 100000, {1, 9, 5}, {}}, SessionAbandoned{"d-left", start + 120000}});
    // The limit is twelve hours before a moment three minutes after start, so it lies 11 h 57 min
    // before start. The session begun 13 hours before start is older and is listed though it still
    // runs; the one begun a minute after start is not.
    const WallTimeMs twelveHoursAgo = start + 180000 - 12 * 3600 * 1000;
    using Strings = std::vector<std::string>;
    // The order is that of the start times, 13 hours before, at start and 100 seconds after it,
    // and not that of the uuids.
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 10),
              (Strings{"b-running-long-ago", "a-finished", "d-left"}));
    // Paged: the first two, then what follows them.
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 2), (Strings{"b-running-long-ago", "a-finished"}));
    // The last argument is how many sessions to skip: with two skipped, the third is left.
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 2, 2), (Strings{"d-left"}));

    // An entry says how complete the copy sent was: its outcome, its number of questions and
    // whether it had a name. An entry for a session the store doesn't have is passed over without
    // an error, and the last check below shows that it makes no session either.
    s.store->markSent(server,
                      {{"a-finished", SessionOutcome::Finished, 3, false},
                       {"b-running-long-ago", SessionOutcome::Running, 2, false},
                       {"d-left", SessionOutcome::Left, 0, false},
                       {"no-such-session", SessionOutcome::Left, 0, false}},
                      start + 200000);
    // The session begun just now is still held back by its age, and the one running for long is
    // not listed again because its copy has the same outcome and the same two questions.
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 10), Strings{});
    // Named at its results after it was sent: more complete, so sent again. Another server is sent everything.
    s.store->apply({NameGiven{"a-finished", "Ann"}});
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 10), Strings{"a-finished"});
    EXPECT_EQ(s.store->unsentSessions("other:5432/quorbel", twelveHoursAgo, 10),
              (Strings{"b-running-long-ago", "a-finished", "d-left"}));
    // A copy sent as less complete than the session is (a copy of the history sent from elsewhere) goes again; one
    // sent as complete does not.
    s.store->markSent(
        server, {{"a-finished", SessionOutcome::Finished, 3, true}, {"d-left", SessionOutcome::Running, 0, false}},
        start + 300000);
    // The later mark replaces the earlier one: d-left was noted as left and is now noted as
    // running, which is less than the session is. The finished one is noted with its name and
    // drops out.
    EXPECT_EQ(s.store->unsentSessions(server, twelveHoursAgo, 10), Strings{"d-left"});
    const std::optional<SessionRecord> named = s.store->session("a-finished");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name, "Ann");
    EXPECT_EQ(named->questionsRecorded, 3);
    EXPECT_FALSE(s.store->session("no-such-session"));
}

TEST(HistoryStore, AFileWithADamagedHeaderIsMovedAsideAndANewOneBegunWithANotice)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    const WallTimeMs now = 1772442000000;
    const std::string date = isoDate(toLocal(now));
    // SQLite recognizes its files by the text they begin with, and one letter of it is changed
    // here.
    const std::string damaged = "SQLite formut 3\0" + std::string(4080, 'x');
    // Both rounds use the same folder and day. The second finds the first name taken and must add
    // -2 instead of writing over the file set aside before.
    for (const std::string& expected : {"history.sqlite.broken-" + date, "history.sqlite.broken-" + date + "-2"}) {
        writeFile(file, damaged);
        std::optional<fs::path> movedAside;
        const auto store = HistoryStore::openOwn(file, now, &movedAside);
        ASSERT_TRUE(movedAside);
        EXPECT_EQ(movedAside->filename().string(), expected);
        EXPECT_TRUE(contentOf(*movedAside) == damaged) << "the damaged file is kept as it was";
        store->apply(testing::wholeSession(newUuid(), now, 1));
        EXPECT_EQ(store->sessions().size(), 1u);
        EXPECT_EQ(store->takeNotices(),
                  std::vector<std::string>{"The history file could not be read: it was moved aside as " + expected +
                                           " and a new one was begun."});
        EXPECT_TRUE(store->takeNotices().empty()) << "a notice is told once";
    }
}

TEST(HistoryStore, ASessionLeftAfterItsResultsStaysFinished)
{
    RecordedStore s;
    const std::string uuid = newUuid();
    std::vector<HistoryEvent> steps = testing::wholeSession(uuid, 1000, 2);
    // std::get throws if the last step is not the showing of the results, so the test can't go on
    // with a wrong idea of when the session finished.
    const WallTimeMs finishedAt = std::get<ResultsShown>(steps.back()).at;
    steps.push_back(SessionAbandoned{uuid, finishedAt + 60000});
    s.store->apply(steps);
    const std::vector<SessionRecord> sessions = s.store->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].outcome, SessionOutcome::Finished);
    EXPECT_EQ(sessions[0].endedAt, finishedAt);
}

// Steps of every kind, as two sessions give them: one finished, named twice, the other left.
std::vector<HistoryEvent> stepsOfEveryKind()
{
    const std::string finished = "00000000-0000-4000-8000-000000000001";
    const std::string left = "00000000-0000-4000-8000-000000000002";
    std::vector<HistoryEvent> steps = testing::wholeSession(finished, 1000, 3);
    steps.push_back(NameGiven{finished, "Ann"});
    // The steps written twice run from some step to the end, so a repeated \"Ann\" is followed by
    // a repeated \"Bob\" and the last name given stands again.
    steps.push_back(NameGiven{finished, "Bob"});
    std::vector<HistoryEvent> second = testing::wholeSession(left, 9000, 2);
    // The results have to go before the leaving is added, since a session that has shown its
    // results stays finished when it is left.
    second.pop_back();
    second.push_back(SessionAbandoned{left, 20000});
    steps.insert(steps.end(), second.begin(), second.end());
    return steps;
}

// Reads back a whole store, each session with its questions, so that two stores can be compared.
// It shares its name with the function that reads a file and is told apart by its argument.
std::vector<SessionWithQuestions> contentOf(HistoryStore& store)
{
    std::vector<SessionWithQuestions> content;
    for (const SessionRecord& session : store.sessions()) {
        content.push_back({session, store.questionsOf(session.uuid)});
    }
    return content;
}

bool sameContent(const std::vector<SessionWithQuestions>& a, const std::vector<SessionWithQuestions>& b)
{
    // With the ends of both lists given, std::equal also finds lists of different length unequal,
    // so a session missing or added at the end counts as a difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.session == y.session && x.questions == y.questions;
    });
}

// Steps from the `GetParam()`th on written a second time, as when the batch being written at the end was written
// after all and kept in a pending file too: every kind of step must change nothing the second time.
class StepsWrittenTwice : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StepsWrittenTwice, ChangeNothing)
{
    const std::vector<HistoryEvent> steps = stepsOfEveryKind();
    const std::size_t from = GetParam();
    // The store the steps are written into once is the measure for the other two.
    RecordedStore once;
    once.store->apply(steps);
    RecordedStore twice;
    twice.store->apply(steps);
    twice.store->apply(std::vector(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end()));
    EXPECT_TRUE(sameContent(contentOf(*twice.store), contentOf(*once.store))) << "from step " << from;
    // And written at first only up to it, then from it on: a batch kept whole although part of it was written.
    RecordedStore split;
    // The + 1 puts step `from` in both batches. With from = 2 the first batch holds steps 0, 1 and
    // 2 and the second starts again at 2, so just that step is written twice.
    split.store->apply(std::vector(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(from) + 1));
    split.store->apply(std::vector(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end()));
    EXPECT_TRUE(sameContent(contentOf(*split.store), contentOf(*once.store))) << "from step " << from;
}

// The end of the range is left out, so the highest value is the index of the last step and the + 1
// above reaches no further than the end of the list.
INSTANTIATE_TEST_SUITE_P(EachStep, StepsWrittenTwice, ::testing::Range<std::size_t>(0, stepsOfEveryKind().size()));

TEST(HistoryStore, ADamagedFileIsMovedAsideWithItsLogAndSharedMemory)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    const WallTimeMs now = 1772442000000;
    writeFile(file, std::string(8192, '\x7f'));
    // SQLite finds a database's log by its name beside the file. Left behind, this one would lie
    // next to the new store as if it were its own.
    writeFile(folder / "history.sqlite-wal", "the damaged file's log");
    writeFile(folder / "history.sqlite-shm", "its shared memory");
    // The store, and what SQLite makes of its log when it opens the store, have no part in whether it is moved.
    std::optional<fs::path> movedAside;
    const auto store = HistoryStore::openOwn(file, now, &movedAside);
    ASSERT_TRUE(movedAside);
    fs::path log = *movedAside;
    log += "-wal";
    fs::path memory = *movedAside;
    memory += "-shm";
    EXPECT_EQ(contentOf(log), "the damaged file's log");
    // SQLite rebuilds its shared memory from the log as it opens it: only the file goes along.
    EXPECT_TRUE(fs::exists(memory));
    // The new store, written, has a log of its own.
    store->apply(testing::wholeSession(newUuid(), now, 1));
    // The log under the old name must now be the new store's, which is why a session is written
    // before it is read.
    EXPECT_NE(contentOf(folder / "history.sqlite-wal"), "the damaged file's log");
    EXPECT_EQ(store->sessions().size(), 1u);
}

} // namespace
} // namespace quorbel::history
