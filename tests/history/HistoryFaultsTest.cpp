/*
 * Checks that sessions end up whole in the history file when it is locked, damaged, shared,
 * unwritable or full, or when its writer is killed. Tests with a Recording play a session through
 * the recorder, whose steps go to the writer thread, and compare the file with what was played
 * once waitUntilWritten succeeds. Trouble shows as that wait timing out and the failure count
 * rising; recovery shows as a later wait succeeding with nothing played again. Tests that need
 * another process start the history probe and follow its progress by the lines it prints.
 */
#include "history/HistoryStore.h"
#include "history/HistoryWriter.h"
#include "history/LocalTime.h"
#include "history/SessionRecorder.h"
#include "history/Sqlite.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::FakeWallClock;
using testing::ManualSteadyClock;

// Plenty on a loaded two-core machine for the writer thread to write a few sessions.
constexpr auto writingTime = 20s;

// A recorder on the real writer thread, as the program has it, retrying soon after a failure.
struct Recording {
    // With a retry every 50 ms, a test that waits 300 ms for a write gives the writer time for
    // several failed attempts.
    explicit Recording(const fs::path& file)
        : writer({.file = file, .retryAfter = 50ms, .finishWithin = 5s}), recorder(writer, steadyClock, wallClock)
    {
    }

    // A finished session of `questions` questions, each answered right after 800 ms.
    void playSession(int questions)
    {
        OperationFlags operations;
        operations[static_cast<int>(Operation::Multiplication)] = 1;
        recorder.sessionStarted({1, 9, questions}, operations);
        for (int n = 1; n <= questions; ++n) {
            const PoolRow row = testing::problemNumber(n, Operation::Multiplication);
            recorder.questionShown(n, row, row.choices, Answer::A);
            // Only the manual clock moves, so 800 ms costs no real time and even 50 questions are
            // played at once. The wall clock is left alone, so sessions played on one Recording
            // share their start time.
            steadyClock.advance(800ms);
            recorder.answerPicked(Answer::A);
            recorder.nextQuestionChosen();
        }
        recorder.sessionFinished({questions, questions, "100.00%", 'A', 800ms * questions});
    }

    // The order matters: members are built from the top down and destroyed from the bottom up, so
    // the recorder is made after the clocks and the writer it is given, and is gone before them.
    FakeWallClock wallClock;
    ManualSteadyClock steadyClock;
    HistoryWriter writer;
    SessionRecorder recorder;
};

// Every session of the file, each with the number of questions and picks it has.
struct StoredSession {
    SessionOutcome outcome;
    int questions;
    std::size_t picks;
};
// Opens a store of its own, so the result shows what has reached the file and not what still waits
// in a writer. Picks are summed over a session's questions: one answered wrong and then right adds
// two.
std::vector<StoredSession> storedSessions(const fs::path& file)
{
    const auto store = HistoryStore::openForReading(file);
    std::vector<StoredSession> sessions;
    for (const SessionRecord& session : store->sessions()) {
        std::size_t picks = 0;
        for (const QuestionRecord& question : store->questionsOf(session.uuid)) {
            picks += question.picks.size();
        }
        sessions.push_back({session.outcome, session.questionsRecorded, picks});
    }
    return sessions;
}

// True for an empty list as well, so a test that expects sessions has to check their number too.
bool allWhole(const std::vector<StoredSession>& sessions, int questions, std::size_t picksEach)
{
    return std::all_of(sessions.begin(), sessions.end(), [&](const StoredSession& s) {
        return s.outcome == SessionOutcome::Finished && s.questions == questions && s.picks == picksEach;
    });
}

std::string integrityOf(const fs::path& file)
{
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadOnly);
    // SQLite answers with the single row "ok" when it finds nothing wrong. Otherwise the first row
    // describes a problem, and that text then appears in the failed comparison.
    auto check = database.prepare("PRAGMA integrity_check");
    return check.step() ? check.text(0) : "no answer";
}

ChildProcess probe(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{QUORBEL_HISTORY_PROBE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command, {});
}

TEST(HistoryFaults, TheWriterThreadRecordsASession)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        // The inner scope ends the recorder and the writer before the file is read, so the status
        // has to be looked at inside it.
        Recording recording(file);
        recording.playSession(5);
        ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
        EXPECT_EQ(recording.writer.status().failures, 0u);
    }
    const auto sessions = storedSessions(file);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_TRUE(allWhole(sessions, 5, 5));
}

TEST(HistoryFaults, AStoreThatCannotBeMadeIsTriedAgainAndTheStepsWaitMeanwhile)
{
    TemporaryFolder folder;
    // A file where the history's folder should be.
    writeFile(folder / "Quorbel", "in the way");
    const fs::path file = folder / "Quorbel" / "history.sqlite";
    Recording recording(file);
    recording.playSession(3);
    // The wait must run out: the folder cannot be made while a file has its name. Removing that
    // file is all it takes, as the next attempt of the running writer makes the folder and writes
    // the steps it kept.
    EXPECT_FALSE(recording.writer.waitUntilWritten(300ms));
    EXPECT_GT(recording.writer.status().failures, 0u);
    fs::remove(folder / "Quorbel");
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    EXPECT_TRUE(allWhole(storedSessions(file), 3, 3));
}

TEST(HistoryFaults, ADamagedFileIsMovedAsideByTheWriterAndTheSessionRecordedInANewOne)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    // Bytes that do not begin with SQLite's header, so the file cannot be taken for a database.
    writeFile(file, std::string(8192, '\x7f'));
    Recording recording(file);
    recording.playSession(2);
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    EXPECT_TRUE(fs::exists(folder / ("history.sqlite.broken-" + isoDate(toLocal(wallTimeNow())))));
    EXPECT_TRUE(allWhole(storedSessions(file), 2, 2));
}

TEST(HistoryFaults, StepsWaitWhileAnotherProgramHoldsTheLockAndAreWrittenOnceItLetsGo)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    // Longer than the store's busy timeout, so that the writer gives up at least once.
    ChildProcess holder = probe({"hold-lock", file.string(), "3000"});
    // Recording starts only once the lock is held; otherwise the writer could finish first and
    // never meet it. The probe opens the store before locking, so the tables already exist by
    // then.
    ASSERT_EQ(holder.readLine(10s), "locked");
    Recording recording(file);
    const auto start = std::chrono::steady_clock::now();
    recording.playSession(10);
    // The steps are only handed on: a second at most, against the three the lock is held (the loaded CI machine
    // included), shows that recording never waited for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    ASSERT_EQ(holder.readLine(10s), "released");
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    EXPECT_GT(recording.writer.status().failures, 0u) << "the lock was never met";
    EXPECT_TRUE(allWhole(storedSessions(file), 10, 10));
}

TEST(HistoryFaults, TwoProgramsRecordingAtOnceBothKeepEverySession)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    // Neither probe finds a file made beforehand, so they may also meet while creating it. Each
    // records 40 sessions of 10 questions, which gives the 80 expected below.
    ChildProcess first = probe({"record", file.string(), "40"});
    ChildProcess second = probe({"record", file.string(), "40"});
    EXPECT_EQ(first.readLine(60s), "recorded");
    EXPECT_EQ(second.readLine(60s), "recorded");
    const auto sessions = storedSessions(file);
    EXPECT_EQ(sessions.size(), 80u);
    EXPECT_TRUE(allWhole(sessions, 10, 10));
}

TEST(HistoryFaults, AWriterKilledMidTransactionLeavesNoHalfSession)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    std::mt19937 random(std::random_device{}());
    // A random delay makes the kills land at different points of the probe's loop, before, during
    // or after a commit.
    std::uniform_int_distribution<int> delayMs(0, 60);
    constexpr int kills = 30;
    int killedWithinATransaction = 0;
    // Counted over all kills, because every probe adds to the same file.
    std::size_t committed = 0;
    for (int k = 0; k < kills; ++k) {
        ChildProcess writer = probe({"whole-sessions", file.string()});
        std::optional<std::string> line = writer.readLine(10s);
        ASSERT_TRUE(line && line->rfind("begin ", 0) == 0) << "kill " << k << ": " << line.value_or("no line");
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        writer.signal(SIGKILL);
        ASSERT_TRUE(writer.waitForExit(10s));
        // The first line counts as the last one if the probe is killed before it prints another.
        std::string last = *line;
        // Lines printed before the kill are still in the pipe and are read after the exit. If
        // "commit 1" and "begin 2" follow "begin 1", committed grows by one and the last line
        // shows that the kill came after session 2 was announced.
        while ((line = writer.readLine(100ms))) {
            last = *line;
            committed += line->rfind("commit ", 0) == 0 ? 1u : 0u;
        }
        killedWithinATransaction += last.rfind("begin ", 0) == 0 ? 1 : 0;

        ASSERT_EQ(integrityOf(file), "ok") << "kill " << k;
        const auto sessions = storedSessions(file);
        // Of 50 questions, the 16 whose number divides by three get a wrong pick first, so a whole
        // session has 50 + 16 = 66 picks.
        ASSERT_TRUE(allWhole(sessions, 50, 66)) << "kill " << k << " left a half session";
        // A kill between a commit and its line keeps one more session than the lines tell.
        ASSERT_GE(sessions.size(), committed) << "kill " << k << " lost a committed session";
        // Each kill can hide at most one commit line, so after the third kill (k = 2) there may be
        // up to three more sessions than lines.
        ASSERT_LE(sessions.size(), committed + static_cast<std::size_t>(k + 1)) << "kill " << k;
    }
    // Otherwise no kill met a transaction at work, and the test proved nothing.
    EXPECT_GT(killedWithinATransaction, 0);
}

TEST(HistoryFaults, ARecordingOnAReadOnlyDiskWaitsAndIsWrittenOnceTheDiskCanBeWrittenAgain)
{
    TemporaryFolder folder;
    // Declared after the folder it is mounted on, so it is destroyed before that folder is.
    const SmallDisk disk(folder.path(), "4m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path file = folder / "history.sqlite";
    {
        // This writer is gone before the disk turns read-only, so the file is no longer held open
        // for writing by it.
        Recording before(file);
        before.playSession(4);
        ASSERT_TRUE(before.writer.waitUntilWritten(writingTime)) << before.writer.status().lastFailure;
    }
    ASSERT_TRUE(disk.setReadOnly(true));
    Recording recording(file);
    recording.playSession(4);
    EXPECT_FALSE(recording.writer.waitUntilWritten(500ms));
    EXPECT_GT(recording.writer.status().failures, 0u);
    EXPECT_EQ(storedSessions(file).size(), 1u) << "the session before is still there";
    ASSERT_TRUE(disk.setReadOnly(false));
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    const auto sessions = storedSessions(file);
    EXPECT_EQ(sessions.size(), 2u);
    EXPECT_TRUE(allWhole(sessions, 4, 4));
}

TEST(HistoryFaults, ARecordingOnAFullDiskLeavesTheStoreWholeAndIsWrittenOnceThereIsRoom)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path(), "512k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path file = folder / "history.sqlite";
    Recording recording(file);
    recording.playSession(4);
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    ASSERT_TRUE(disk.fillUp(folder / "filler"));

    // Taken before the second session is played, so that a failure met while playing it counts as
    // well.
    const std::size_t failuresBefore = recording.writer.status().failures;
    recording.playSession(50);
    EXPECT_FALSE(recording.writer.waitUntilWritten(500ms));
    EXPECT_GT(recording.writer.status().failures, failuresBefore) << "the disk was never full";
    // Checked while the disk is still full and the writer still retrying, so a failed write must
    // not have harmed what was there.
    EXPECT_EQ(integrityOf(file), "ok");

    fs::remove(folder / "filler");
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    const auto sessions = storedSessions(file);
    ASSERT_EQ(sessions.size(), 2u);
    // The later session comes first, although both have the same start time. Their lengths differ,
    // so one call of allWhole could not cover both.
    EXPECT_EQ(sessions[0].questions, 50);
    EXPECT_EQ(sessions[1].questions, 4);
}

} // namespace
} // namespace quorbel::history
