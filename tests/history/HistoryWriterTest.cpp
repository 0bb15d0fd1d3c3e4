// The history writer's decisions on a scripted clock: when a failure is tried again, how many steps it keeps, how
// long its end waits and what it keeps then. Time moves only when a test moves it; real time bounds nothing but a
// hang.
#include "history/HistoryWriter.h"
#include "history/PendingFiles.h"
#include "history/PendingSteps.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "ScriptedWaitingClock.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::ScriptedWaitingClock;

constexpr auto hangGuard = 30s;

// A store whose folder cannot be made, as a file stands in its place: every try fails at once.
fs::path unwritableStore(const TemporaryFolder& folder)
{
    writeFile(folder / "Quorbel", "in the way");
    return folder / "Quorbel" / "history.sqlite";
}

std::vector<HistoryEvent> stepsOfASession(int questions)
{
    return testing::wholeSession(newUuid(), 1772442000000, questions);
}

PendingSteps pendingIn(const fs::path& file)
{
    PendingReading reading = readPendingSteps(contentOf(file));
    EXPECT_TRUE(reading.pending) << file << ": " << reading.damage;
    return reading.pending.value_or(PendingSteps{});
}

TEST(HistoryWriter, AFailureIsTriedAgainAfterItsSpacingNeitherAtOnceNorNever)
{
    TemporaryFolder folder;
    ScriptedWaitingClock clock;
    HistoryWriter writer({.file = unwritableStore(folder), .retryAfter = 1000ms, .clock = &clock});
    const auto start = clock.now();
    writer.take(stepsOfASession(1).front());

    // The first try failed, and the next waits for its time.
    ASSERT_TRUE(clock.waitForWaits(1));
    EXPECT_EQ(writer.status().failures, 1u);
    EXPECT_EQ(clock.waits(), std::vector{start + 1000ms});
    clock.advance(999ms);
    ASSERT_TRUE(clock.waitForLookAt(start + 999ms));
    EXPECT_EQ(writer.status().failures, 1u) << "tried again before its time";
    clock.advance(1ms);
    ASSERT_TRUE(clock.waitForWaits(2)) << "never tried again";
    EXPECT_EQ(writer.status().failures, 2u);
    EXPECT_EQ(clock.waits().back(), start + 2000ms);
}

TEST(HistoryWriter, StepsBeyondTheMostWaitingAreDroppedCountedAndTold)
{
    TemporaryFolder folder;
    ScriptedWaitingClock clock;
    const std::vector<HistoryEvent> steps = stepsOfASession(2);
    ASSERT_EQ(steps.size(), 8u);
    {
        HistoryWriter writer(
            {.file = unwritableStore(folder), .spareFolder = folder / "run", .mostWaiting = 5, .clock = &clock});
        for (const HistoryEvent& step : steps) {
            writer.take(step);
        }
        const HistoryWriter::Status status = writer.status();
        EXPECT_EQ(status.waiting, 5u);
        EXPECT_EQ(status.dropped, 3u);
    }
    // Kept at the end with the count of those lost, for the next program to tell.
    const PendingSteps kept = pendingIn(folder / "run" / "history.sqlite.pending-1");
    EXPECT_EQ(kept.steps, std::vector(steps.begin(), steps.begin() + 5));
    EXPECT_EQ(kept.dropped, 3u);
}

TEST(HistoryWriter, AnEndWithTheStoreLockedWaitsNoLongerThanItsBoundKeepsEveryStepAndItsThreadEnds)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    ChildProcess holder({QUORBEL_HISTORY_PROBE, "hold-lock", file.string(), "600000"}, {});
    ASSERT_EQ(holder.readLine(hangGuard), "locked");
    ScriptedWaitingClock clock;
    const std::vector<HistoryEvent> steps = stepsOfASession(3);
    std::optional<HistoryWriter> writer(
        std::in_place,
        HistoryWriter::Options{.file = file, .finishWithin = 1500ms, .keepWithin = 250ms, .clock = &clock});
    const HistoryWriter::ThreadWatch watch = writer->threadWatch();
    for (const HistoryEvent& step : steps) {
        writer->take(step);
    }
    // The first try waits for the other program's transaction, on the writer's clock.
    ASSERT_TRUE(clock.waitForWaits(1));
    const auto start = clock.now();
    // The end waits on the clock too: it is moved on as far as the end should wait, once it does (and far beyond
    // after the hang guard, should it wait for another time).
    bool endWaitedItsBound = false;
    std::thread mover([&] {
        endWaitedItsBound = clock.waitForWaitUntil(start + 1250ms);
        clock.advance(endWaitedItsBound ? 1250ms : 1h);
    });
    writer.reset();
    mover.join();
    EXPECT_TRUE(endWaitedItsBound) << "the end did not wait for its bound less the time to keep the steps";
    for (const auto until : clock.waits()) {
        EXPECT_LE(until, start + 1500ms) << "something waited past the end's bound";
    }
    // The thread was not kept waiting for the lock past the end either: it ends with no more time passing.
    EXPECT_TRUE(watch.waitForEnd(hangGuard));
    const PendingSteps kept = pendingIn(folder / "history.sqlite.pending-1");
    EXPECT_EQ(kept.steps, steps);
    EXPECT_EQ(kept.store, file.string());
    EXPECT_NE(kept.reason.find("locked"), std::string::npos) << kept.reason;
}

// A school's sender is told after each commit that ended or named a session, or wrote what a program before left,
// and after no other.
TEST(HistoryWriter, TellsOfEachCommitThatEndsOrNamesASession)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    const std::vector<HistoryEvent> earlier = stepsOfASession(1);
    keepPendingSteps({file.string(), "they were still being written when Quorbel ended", 0, earlier}, {});
    std::atomic<int> told{0};
    HistoryWriter writer({.file = file, .afterSessionEnds = [&told] { ++told; }});
    const auto tellings = [&](const std::vector<HistoryEvent>& steps) {
        for (const HistoryEvent& step : steps) {
            writer.take(step);
            EXPECT_TRUE(writer.waitUntilWritten(hangGuard));
        }
        return told.load();
    };
    std::vector<HistoryEvent> session = stepsOfASession(2);
    const HistoryEvent results = session.back();
    session.pop_back();
    // The first step's commit wrote the steps the pending file held, with a result among them.
    EXPECT_EQ(tellings({session.front()}), 1);
    EXPECT_EQ(tellings({session.begin() + 1, session.end()}), 1) << "questions and picks end nothing";
    EXPECT_EQ(tellings({results}), 2);
    EXPECT_EQ(tellings({NameGiven{std::get<ResultsShown>(results).uuid, "Ann"}}), 3);
    const std::string left = newUuid();
    EXPECT_EQ(tellings({SessionBegun{left, 1772442000000, {1, 9, 5}, {}}}), 3);
    EXPECT_EQ(tellings({SessionAbandoned{left, 1772442060000}}), 4);
}

TEST(HistoryWriter, AWriterThatTookNothingKeepsNothingAndEndsAtOnce)
{
    TemporaryFolder folder;
    ScriptedWaitingClock clock;
    {
        HistoryWriter writer({.file = folder / "history.sqlite", .spareFolder = folder / "run", .clock = &clock});
        EXPECT_TRUE(writer.threadWatch().waitForEnd(0ms)) << "a thread before the first step";
    }
    EXPECT_TRUE(clock.waits().empty());
    EXPECT_FALSE(fs::exists(folder / "history.sqlite"));
    EXPECT_FALSE(fs::exists(folder / "run"));
}

} // namespace
} // namespace quorbel::history
