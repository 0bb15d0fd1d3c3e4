/*
 * Plays quiz sessions through a recorder into a writer that works on its own thread, and puts
 * faults in its way: locks, kills, damage, and full or read-only disks. The steps go from the
 * recorder to the writer and from there into an SQLite file, which the checks read back over a
 * connection of their own. waitUntilWritten is the meeting point between the test's thread and the
 * writer's: a file is compared after it has returned true, or after the recording has ended.
 * Ending a recording is itself a step under test, since steps still unwritten then are kept in a
 * pending file for the next start.
 */
#include "history/HistoryStore.h"
#include "history/HistoryWriter.h"
#include "history/LocalTime.h"
#include "history/PendingFiles.h"
#include "history/SessionRecorder.h"
#include "history/Sqlite.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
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
    // The retry of 50 ms lets several attempts fit into the 300 and 500 ms waits that are meant to
    // fail. finishWithin bounds how long the end of the recording may go on trying, and a test
    // that ends under a held lock shortens it.
    explicit Recording(const fs::path& file, const fs::path& spareFolder = {},
                       std::chrono::milliseconds finishWithin = 5s)
        : writer({.file = file, .spareFolder = spareFolder, .retryAfter = 50ms, .finishWithin = finishWithin}),
          recorder(writer, steadyClock, wallClock)
    {
    }

    // A finished session of `questions` questions, each answered right after 800 ms.
    void playSession(int questions)
    {
        // The three parts can also be called one by one, so that a test can break the disk or take
        // the lock between two questions. Their order must stay: begin, questions, finish.
        beginSession(questions);
        playQuestions(1, questions);
        finishSession(questions);
    }
    void beginSession(int questions)
    {
        OperationFlags operations;
        operations[static_cast<int>(Operation::Multiplication)] = 1;
        recorder.sessionStarted({1, 9, questions}, operations);
    }
    // Both ends are included and the numbers start at 1, so (2, 5) plays four questions. Each
    // makes three steps, shown, picked and next, hence twelve steps for those four. The 800 ms
    // pass on the manual clock, so playing takes next to no real time.
    void playQuestions(int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            const PoolRow row = testing::problemNumber(n, Operation::Multiplication);
            recorder.questionShown(n, row, row.choices, Answer::A);
            steadyClock.advance(800ms);
            recorder.answerPicked(Answer::A);
            recorder.nextQuestionChosen();
        }
    }
    void finishSession(int questions)
    {
        // The total time agrees with the questions played: 5 questions give 4000 ms. The name
        // comes after the result and is the last step of a session, so a stored name shows that
        // the end of the session arrived too.
        recorder.sessionFinished({questions, questions, "100.00%", 'A', 800ms * questions});
        recorder.nameEntered("Ann");
    }

    // The order of these members matters. They are built from the top down, so the recorder gets a
    // writer and clocks that exist already, and destroyed from the bottom up: first the recorder,
    // then the writer, which deals with what is still unwritten, and the clocks last.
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
// Opens the file for reading, apart from any writer still at work on it. The sessions come newest
// first, an order that the tests indexing [0] and [1] or taking back() rely on.
std::vector<StoredSession> storedSessions(const fs::path& file)
{
    const auto store = HistoryStore::openForReading(file);
    std::vector<StoredSession> sessions;
    for (const SessionRecord& session : store->sessions()) {
        // The picks are counted question by question, while the number of questions comes from the
        // session's own record. A session that lost a pick but kept its questions therefore still
        // shows.
        std::size_t picks = 0;
        for (const QuestionRecord& question : store->questionsOf(session.uuid)) {
            picks += question.picks.size();
        }
        sessions.push_back({session.outcome, session.questionsRecorded, picks});
    }
    return sessions;
}

// True for an empty list as well, which the test of the kills needs, as a first kill may come
// before any commit. Where the number of sessions matters, check the size besides.
bool allWhole(const std::vector<StoredSession>& sessions, int questions, std::size_t picksEach)
{
    return std::all_of(sessions.begin(), sessions.end(), [&](const StoredSession& s) {
        return s.outcome == SessionOutcome::Finished && s.questions == questions && s.picks == picksEach;
    });
}

std::string integrityOf(const fs::path& file)
{
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadOnly);
    auto check = database.prepare("PRAGMA integrity_check");
    return check.step() ? check.text(0) : "no answer";
}

// Starts the helper program; its first argument chooses what it does and the second is the history
// file. It reports its progress line by line, and the tests wait for those lines to know when to
// go on.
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
        // The block ends the recording before the file is read, so its writer is gone by the time
        // the sessions are counted.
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
    EXPECT_FALSE(recording.writer.waitUntilWritten(300ms));
    EXPECT_GT(recording.writer.status().failures, 0u);
    // With the obstacle gone no further step is handed over, so what is written next comes from
    // the writer's own retry with the steps it held on to.
    fs::remove(folder / "Quorbel");
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    EXPECT_TRUE(allWhole(storedSessions(file), 3, 3));
}

TEST(HistoryFaults, ADamagedFileIsMovedAsideByTheWriterAndTheSessionRecordedInANewOne)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    // An SQLite file begins with a fixed text, so 8192 equal bytes cannot pass for a database. The
    // writer has to move them aside, under a name with today's local date, before it can make a
    // new file.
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
    // Recording must not start before the lock is held, or the writer could get all steps in first
    // and meet no failure.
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
    ChildProcess first = probe({"record", file.string(), "40"});
    ChildProcess second = probe({"record", file.string(), "40"});
    EXPECT_EQ(first.readLine(60s), "recorded");
    EXPECT_EQ(second.readLine(60s), "recorded");
    const auto sessions = storedSessions(file);
    // Two programs with 40 sessions each: a total under 80 would mean that one of them lost
    // sessions to the other.
    EXPECT_EQ(sessions.size(), 80u);
    EXPECT_TRUE(allWhole(sessions, 10, 10));
}

TEST(HistoryFaults, AWriterKilledMidTransactionLeavesNoHalfSession)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    std::mt19937 random(std::random_device{}());
    // The kill falls at a random moment up to 60 ms after the first "begin" line, so that over the
    // 30 rounds it meets different stages of the work.
    std::uniform_int_distribution<int> delayMs(0, 60);
    constexpr int kills = 30;
    int killedWithinATransaction = 0;
    std::size_t committed = 0;
    for (int k = 0; k < kills; ++k) {
        ChildProcess writer = probe({"whole-sessions", file.string()});
        std::optional<std::string> line = writer.readLine(10s);
        // The first line must be a "begin": the program is then up and about to write, and the
        // delay is not spent on its start.
        ASSERT_TRUE(line && line->rfind("begin ", 0) == 0) << "kill " << k << ": " << line.value_or("no line");
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        // SIGKILL cannot be caught, so the program gets no chance to roll back or tidy up. The
        // next one to open the file has to cope with what was left.
        writer.signal(SIGKILL);
        ASSERT_TRUE(writer.waitForExit(10s));
        std::string last = *line;
        // Lines printed before the kill may still be waiting to be read. They are read to the end,
        // both to count the commits and to learn which line came last.
        while ((line = writer.readLine(100ms))) {
            last = *line;
            committed += line->rfind("commit ", 0) == 0 ? 1u : 0u;
        }
        // A last line of "begin" means that the kill came after a transaction was announced and
        // before its commit was reported.
        killedWithinATransaction += last.rfind("begin ", 0) == 0 ? 1 : 0;

        ASSERT_EQ(integrityOf(file), "ok") << "kill " << k;
        const auto sessions = storedSessions(file);
        // 66 picks on 50 questions: some questions have more than one, so lost picks show even
        // when the number of questions is right.
        ASSERT_TRUE(allWhole(sessions, 50, 66)) << "kill " << k << " left a half session";
        // A kill between a commit and its line keeps one more session than the lines tell.
        ASSERT_GE(sessions.size(), committed) << "kill " << k << " lost a committed session";
        // Each kill so far can have hidden one commit line at most. After the third kill (k = 2)
        // with 7 lines read, 7 to 10 sessions are right.
        ASSERT_LE(sessions.size(), committed + static_cast<std::size_t>(k + 1)) << "kill " << k;
    }
    // Otherwise no kill met a transaction at work, and the test proved nothing.
    EXPECT_GT(killedWithinATransaction, 0);
}

TEST(HistoryFaults, ARecordingOnAReadOnlyDiskWaitsAndIsWrittenOnceTheDiskCanBeWrittenAgain)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path(), "4m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path file = folder / "history.sqlite";
    {
        // Leaves one finished session and ends before the disk becomes read-only. The recording
        // after it thus has to open an existing store on a disk that refuses writes.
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
    // The store is made and a short session written while there is room, so the full disk is met
    // by a store already in use.
    recording.playSession(4);
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    ASSERT_TRUE(disk.fillUp(folder / "filler"));

    // The writer's count runs on through its whole life, so the full disk is proved by a rise over
    // this value, not by a count above zero.
    const std::size_t failuresBefore = recording.writer.status().failures;
    recording.playSession(50);
    EXPECT_FALSE(recording.writer.waitUntilWritten(500ms));
    EXPECT_GT(recording.writer.status().failures, failuresBefore) << "the disk was never full";
    EXPECT_EQ(integrityOf(file), "ok");

    fs::remove(folder / "filler");
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    const auto sessions = storedSessions(file);
    ASSERT_EQ(sessions.size(), 2u);
    // Newest first: the session of 50 questions that had to wait, then the one of 4 written before
    // the disk filled.
    EXPECT_EQ(sessions[0].questions, 50);
    EXPECT_EQ(sessions[1].questions, 4);
}

// The history, with a folder of its own on a small disk of the test's own, and a spare folder elsewhere as the
// runtime folder is.
struct SmallDiskHistory {
    TemporaryFolder folder;
    fs::path data = folder / "data";
    fs::path file = data / "Quorbel" / "history.sqlite";
    fs::path spare = folder / "run" / "Quorbel";
    // Optional because the folder it is mounted on has to be created first, in the constructor
    // body. As the last member it is destroyed first, before the temporary folder around it.
    std::optional<SmallDisk> disk;

    SmallDiskHistory()
    {
        fs::create_directories(data);
        // Only the parent is made here. The "Quorbel" folders below it and on the small disk are
        // left for the history code to create.
        fs::create_directories(spare.parent_path());
        disk.emplace(data, "512k");
    }
};

std::vector<SessionRecord> sessionsOf(const fs::path& file)
{
    return HistoryStore::openForReading(file)->sessions();
}

// Opens the store as the program does, not just for reading, because taking the notices uses them
// up: call it once for each check and keep the result if it is needed again.
std::vector<std::string> noticesOf(const fs::path& file)
{
    return HistoryStore::openOwn(file, wallTimeNow())->takeNotices();
}

TEST(HistoryFaults, ASessionOnADiskThatFillsMidwayArrivesWholeAtTheNextStart)
{
    SmallDiskHistory history;
    if (!history.disk->mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << history.disk->failure();
    }
    {
        Recording recording(history.file, history.spare);
        recording.beginSession(5);
        recording.playQuestions(1, 1);
        // The first question must be in the store before the disk fills, or the split checked
        // below, one question stored and four kept, would depend on the writer's speed.
        ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
        ASSERT_TRUE(history.disk->fillUp(history.data / "filler"));
        recording.playQuestions(2, 5);
        recording.finishSession(5);
    }
    // What the disk took is in the history; the rest was kept in the spare folder, and nothing more was said.
    const auto before = storedSessions(history.file);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].outcome, SessionOutcome::Running);
    EXPECT_EQ(before[0].questions, 1);
    const fs::path kept = history.spare / "history.sqlite.pending-1";
    ASSERT_TRUE(fs::exists(kept));

    fs::remove(history.data / "filler");
    Recording next(history.file, history.spare);
    next.playSession(2);
    ASSERT_TRUE(next.writer.waitUntilWritten(writingTime)) << next.writer.status().lastFailure;
    // The two steps of the end count as well: 4 times 3 is 12, and the result and the name make
    // 14. The steps of the new session are not among them.
    EXPECT_EQ(next.writer.status().recovered, 14u) << "4 questions of 3 steps, the result, the name";
    const std::vector<SessionRecord> sessions = sessionsOf(history.file);
    ASSERT_EQ(sessions.size(), 2u);
    const SessionRecord& first = sessions[1];
    EXPECT_EQ(first.outcome, SessionOutcome::Finished);
    EXPECT_EQ(first.questionsRecorded, 5);
    EXPECT_EQ(first.questionCount, 5);
    EXPECT_EQ(first.name, "Ann");
    EXPECT_FALSE(fs::exists(kept));
    // Once its kept steps are written the session is complete, so there is nothing to tell the
    // user.
    EXPECT_TRUE(noticesOf(history.file).empty());
}

TEST(HistoryFaults, ASessionWhoseStoreIsLockedPastTheEndArrivesWholeAtTheNextStart)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        // Optional so that reset() can end the recording while the lock is still held. The 600 ms
        // are far below the ten minutes of the lock, so the writer has to give up and keep its
        // steps. Without a spare folder they go beside the history file, where a lock on the
        // database does not hinder them.
        std::optional<Recording> recording(std::in_place, file, fs::path(), 600ms);
        recording->beginSession(4);
        recording->playQuestions(1, 1);
        ASSERT_TRUE(recording->writer.waitUntilWritten(writingTime)) << recording->writer.status().lastFailure;
        ChildProcess holder = probe({"hold-lock", file.string(), "600000"});
        ASSERT_EQ(holder.readLine(10s), "locked");
        recording->playQuestions(2, 4);
        recording->finishSession(4);
        // The end, while the other program holds the lock.
        recording.reset();
        ASSERT_TRUE(fs::exists(folder / "history.sqlite.pending-1"));
        // The lock would last far beyond the test; killing its holder frees it, as the system
        // drops the file locks of a process that ends.
        holder.signal(SIGKILL);
        ASSERT_TRUE(holder.waitForExit(10s));
    }
    EXPECT_EQ(storedSessions(file).at(0).questions, 1);

    Recording next(file);
    next.playSession(1);
    ASSERT_TRUE(next.writer.waitUntilWritten(writingTime)) << next.writer.status().lastFailure;
    const std::vector<SessionRecord> sessions = sessionsOf(file);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1].outcome, SessionOutcome::Finished);
    EXPECT_EQ(sessions[1].questionsRecorded, 4);
    EXPECT_EQ(sessions[1].name, "Ann");
    EXPECT_FALSE(fs::exists(folder / "history.sqlite.pending-1"));
}

TEST(HistoryFaults, WhenNothingCouldBeKeptTheNextStartTellsWhichSessionIsIncomplete)
{
    SmallDiskHistory history;
    if (!history.disk->mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << history.disk->failure();
    }
    std::string begun;
    {
        // No spare folder: nowhere else to keep the steps.
        Recording recording(history.file);
        recording.beginSession(5);
        recording.playQuestions(1, 1);
        ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
        // Read inside the block, as the clock goes with the recording. Playing questions advances
        // the steady clock and not this one.
        begun = dateAndMinute(toLocal(recording.wallClock.now()));
        ASSERT_TRUE(history.disk->fillUp(history.data / "filler"));
        recording.playQuestions(2, 5);
        recording.finishSession(5);
    }
    fs::remove(history.data / "filler");
    // Opening the store does not bring up the incomplete session by itself. The notice appears
    // after the next recording has run, which is why one is played before the notices are taken
    // again.
    EXPECT_TRUE(noticesOf(history.file).empty());
    {
        Recording next(history.file);
        next.playSession(1);
        ASSERT_TRUE(next.writer.waitUntilWritten(writingTime)) << next.writer.status().lastFailure;
    }
    // Told once, as the progress window tells the notices.
    const std::string told = "The session begun on " + begun +
                             " is incomplete: Quorbel ended before it could write the rest of it (1 of its 5 "
                             "questions is in the history).";
    EXPECT_EQ(noticesOf(history.file), std::vector<std::string>{told});
    {
        Recording again(history.file);
        again.playSession(1);
        ASSERT_TRUE(again.writer.waitUntilWritten(writingTime));
    }
    EXPECT_TRUE(noticesOf(history.file).empty());
}

TEST(HistoryFaults, ASessionIsToldOfAsIncompleteOnlyOnceTheProgramRecordingItHasEnded)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    ChildProcess other = probe({"begin-session", file.string()});
    // By this line the other program has its session in the file and goes on running, so the
    // session is unfinished but not abandoned.
    ASSERT_EQ(other.readLine(30s), "begun");
    {
        Recording meanwhile(file);
        meanwhile.playSession(1);
        ASSERT_TRUE(meanwhile.writer.waitUntilWritten(writingTime)) << meanwhile.writer.status().lastFailure;
    }
    EXPECT_TRUE(noticesOf(file).empty()) << "told of a session still being recorded";
    other.signal(SIGKILL);
    ASSERT_TRUE(other.waitForExit(10s));
    {
        Recording after(file);
        after.playSession(1);
        ASSERT_TRUE(after.writer.waitUntilWritten(writingTime)) << after.writer.status().lastFailure;
    }
    const std::vector<std::string> notices = noticesOf(file);
    ASSERT_EQ(notices.size(), 1u);
    // Only part of the text is compared, because the time at the front is that of the other
    // program's session, which is not known here.
    EXPECT_NE(notices[0].find("is incomplete: Quorbel ended before it could write the rest of it (2 of its 10 "
                              "questions are in the history)."),
              std::string::npos)
        << notices[0];
}

TEST(HistoryFaults, TwoProgramsStartingAtOnceWriteKeptStepsOnceBetweenThem)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    const std::vector<HistoryEvent> steps = testing::wholeSession(newUuid(), wallTimeNow(), 10);
    // The steps are kept before either program starts, so that both find the same pending file and
    // have to settle which of them writes it.
    ASSERT_FALSE(keepPendingSteps({file.string(), "database is locked", 0, steps}, {}).file.empty());
    ChildProcess first = probe({"record", file.string(), "40"});
    ChildProcess second = probe({"record", file.string(), "40"});
    std::size_t recovered = 0;
    for (ChildProcess* program : {&first, &second}) {
        EXPECT_EQ(program->readLine(60s), "recorded");
        const std::optional<std::string> line = program->readLine(10s);
        ASSERT_TRUE(line && line->rfind("recovered ", 0) == 0) << line.value_or("no line");
        // Skips the ten characters of "recovered ": from "recovered 35" the number 35 is read.
        recovered += std::stoul(line->substr(10));
    }
    // Either program may have recovered the steps. The sum has to match: a larger one means steps
    // written twice, a smaller one steps lost.
    EXPECT_EQ(recovered, steps.size());
    auto sessions = storedSessions(file);
    ASSERT_EQ(sessions.size(), 81u);
    // The kept session, of 10 questions with 13 picks, begun first.
    EXPECT_TRUE(allWhole({sessions.back()}, 10, 13));
    // The kept session has 13 picks where the 80 others have 10, so it is taken out before those
    // are compared.
    sessions.pop_back();
    EXPECT_TRUE(allWhole(sessions, 10, 10));
    EXPECT_FALSE(fs::exists(folder / "history.sqlite.pending-1"));
}

// Overwrites every page of the file but its first, which holds the layout, as a damaged disk might.
void damagePagesAfterTheFirst(const fs::path& file)
{
    {
        SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
        // A change of another program's, so that the writer reads the pages anew, and all of them in the file.
        database.execute("INSERT INTO notices (at, text) VALUES (0, 'x')");
        // Moves all changes from the write-ahead log into the main file and empties the log. Pages
        // left in the log would be read from there and hide the damage done to the file.
        database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const std::size_t pages = fs::file_size(file) / 4096;
    // Opened for reading and writing together, since a stream opened for output alone would cut
    // the file to nothing.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    const std::string garbage(4096, '\xa5');
    // Starts at 1 to spare the first page, so the file still looks like a database and the damage
    // shows when the other pages are read. Page 3, for example, begins at byte 12288.
    for (std::size_t page = 1; page < pages; ++page) {
        out.seekp(static_cast<std::streamoff>(page * 4096));
        out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
}

TEST(HistoryFaults, AStoreFoundDamagedWhileOpenIsMovedAsideAndTheRecordingGoesOnInANewOne)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    Recording recording(file);
    recording.playSession(8);
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    // The recording is still alive here, so its writer meets the damage in a store it opened while
    // the file was whole.
    damagePagesAfterTheFirst(file);

    const std::size_t failuresBefore = recording.writer.status().failures;
    recording.playSession(3);
    ASSERT_TRUE(recording.writer.waitUntilWritten(writingTime)) << recording.writer.status().lastFailure;
    EXPECT_GT(recording.writer.status().failures, failuresBefore) << "the damage was never met";
    EXPECT_TRUE(fs::exists(folder / ("history.sqlite.broken-" + isoDate(toLocal(wallTimeNow())))));
    // The new file holds the second session alone; the 8 questions of the first went aside with
    // the damaged file.
    EXPECT_TRUE(allWhole(storedSessions(file), 3, 3));
}

TEST(HistoryFaults, WhatIsInTheHistorysWayAndCannotBeMovedIsNamed)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path(), "64k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path file = folder / "history.sqlite";
    // A folder in the place of the file, made while the disk can still be written. With the disk
    // read-only it can be neither opened as a database nor renamed.
    fs::create_directory(file);
    ASSERT_TRUE(disk.setReadOnly(true));
    const std::string inTheWay = "The history file " + file.string() +
                                 " is a folder, not a file, and could not be moved aside: Read-only file system";
    try {
        HistoryStore::openOwn(file, wallTimeNow());
        ADD_FAILURE() << "opened";
    } catch (const std::exception& failure) {
        EXPECT_EQ(failure.what(), inTheWay);
    }
    Recording recording(file);
    recording.playSession(1);
    EXPECT_FALSE(recording.writer.waitUntilWritten(300ms));
    // The writer passes on the same message that opening the store directly gives, so its status
    // names what is in the way.
    EXPECT_EQ(recording.writer.status().lastFailure, inTheWay);
    // Undone before the end of the test, because the recording is destroyed first and its writer,
    // with steps still waiting, then ends on a disk that takes writes.
    ASSERT_TRUE(disk.setReadOnly(false));
}

} // namespace
} // namespace quorbel::history
