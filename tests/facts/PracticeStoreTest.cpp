// Practice read from real history files: as the quiz writes them, missing, damaged, or while another program holds
// its write lock.
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "facts/HistoryPractice.h"
#include "facts/PracticeReader.h"
#include "facts/StorePracticeHistory.h"
#include "history/HistoryStore.h"
#include "history/Sqlite.h"
#include "session/SessionProblems.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

// Waits on another thread or program end long before this on any machine; the bound only keeps a fault from
// hanging.
constexpr auto hangGuard = 30s;

// Three sessions of ten additions, n + (n + 1), every third answered wrong at first; the practice setting's text
// kept in the history's profile, when there is one.
void writeSessions(const fs::path& file, const std::optional<std::string>& setting = "mix share=all")
{
    history::testing::FakeWallClock clock;
    const auto store = history::HistoryStore::openOwn(file, clock.now());
    for (int s = 0; s < 3; ++s) {
        store->apply(history::testing::wholeSession("session-" + std::to_string(s), clock.now() + s * 86400000, 10));
    }
    if (setting) {
        store->setPracticeSettingText(*setting);
    }
}

PracticeReader readerOf(const fs::path& file)
{
    return PracticeReader(std::make_shared<StorePracticeHistory>(file), std::make_shared<SteadyClock>(), {});
}

std::vector<std::string> statesOf(const std::vector<PracticeCandidate>& candidates)
{
    std::vector<std::string> states;
    for (const PracticeCandidate& candidate : candidates) {
        states.push_back(factText(candidate.summary.fact) + " " + std::string(stateName(candidate.summary.state)));
    }
    return states;
}

TEST(PracticeStore, ReadsTheSettingAndTheFactsOfAHistoryAsTheQuizWritesIt)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    writeSessions(file, "mix share=half operations=addition");
    PracticeReader reader = readerOf(file);
    ASSERT_TRUE(reader.waitUntilEnded(hangGuard));
    ASSERT_EQ(reader.status(), PracticeReader::Status::Ready) << reader.failure();
    const std::optional<PracticeReading> reading = reader.take();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->setting, (PracticeSetting{true, PracticeShare::Half, OperationSet::only(Operation::Addition)}));
    // Every third question was first answered wrong.
    EXPECT_EQ(statesOf(reading->candidates),
              (std::vector<std::string>{"1 + 2 known", "2 + 3 known", "3 + 4 needs practice", "4 + 5 known",
                                        "5 + 6 known", "6 + 7 needs practice", "7 + 8 known", "8 + 9 known",
                                        "9 + 10 needs practice", "10 + 11 known"}));
    EXPECT_FALSE(reader.take()) << "taken once";
}

TEST(PracticeStore, ReadsNoFactsWhilePracticeIsOff)
{
    for (const std::optional<std::string>& kept : {std::optional<std::string>(), std::optional<std::string>("off"),
                                                   std::optional<std::string>("mix share=most")}) {
        TemporaryFolder folder;
        const fs::path file = folder / "history.sqlite";
        writeSessions(file, kept);
        PracticeReader reader = readerOf(file);
        ASSERT_TRUE(reader.waitUntilEnded(hangGuard));
        const std::optional<PracticeReading> reading = reader.take();
        ASSERT_TRUE(reading) << reader.failure();
        EXPECT_FALSE(reading->setting.on);
        EXPECT_TRUE(reading->candidates.empty());
    }
}

struct UnreadableCase {
    const char* what;
    std::string content; // none: no file
};

// A history that cannot be read gives no practice: the session is drawn as always, at once and once the reading
// has failed.
TEST(PracticeStore, AHistoryThatCannotBeReadGivesTheDesignedPool)
{
    const UnreadableCase cases[] = {
        {"no history yet", ""},
        {"not a database", std::string(8192, '\x7f')},
        {"a database cut short", "SQLite format 3" + std::string(1, '\0') + std::string(100, '\x10')},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const fs::path file = folder / "history.sqlite";
        if (!c.content.empty()) {
            writeFile(file, c.content);
        }
        HistoryPractice practice([file] { return std::make_shared<StorePracticeHistory>(file); },
                                 std::make_shared<SteadyClock>());
        const auto drawn = [&] {
            SessionState state;
            state.operationFlags[static_cast<int>(Operation::Addition)] = 1;
            ClockSeededRandom random(5, [] { return 0; });
            generateProblems(state, random, LoadedSettings{{1, 20, 50}});
            const ProblemPool designed = state.problemPool;
            practice.mixInto(state, random);
            EXPECT_FALSE(practice.lastPlan());
            for (std::size_t row = 0; row < designed.size(); ++row) {
                EXPECT_EQ(state.problemPool[row].text, designed[row].text);
            }
        };
        practice.prepareNextSession();
        drawn();
        practice.prepareNextSession();
        ASSERT_TRUE(practice.waitUntilRead(hangGuard));
        drawn();
        EXPECT_TRUE(fs::exists(file) == !c.content.empty()) << "a file practice reads is never made or moved";
    }
}

ChildProcess probe(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{QUORBEL_HISTORY_PROBE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command, {});
}

// A writer's transaction does not hold the reading up: the history is read as it stood at its last commit.
TEST(PracticeStore, ReadsWhileAnotherProgramHoldsTheWriteLock)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    writeSessions(file);
    ChildProcess holder = probe({"hold-lock", file.string(), "20000"});
    ASSERT_EQ(holder.readLine(hangGuard), "locked");
    PracticeReader reader = readerOf(file);
    ASSERT_TRUE(reader.waitUntilEnded(hangGuard));
    EXPECT_EQ(reader.status(), PracticeReader::Status::Ready) << reader.failure();
    const std::optional<PracticeReading> reading = reader.take();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->candidates.size(), 10u);
}

// A history whose every reader is kept out (a program holding it in exclusive locking mode) is given up once the
// store's busy timeout has passed, and the session meanwhile is drawn as always.
TEST(PracticeStore, AHistoryKeptFromEveryReaderGivesTheDesignedPool)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    writeSessions(file);
    history::SqliteDatabase holder(file, history::SqliteDatabase::Mode::ReadWrite);
    holder.execute("PRAGMA locking_mode = EXCLUSIVE");
    holder.execute("BEGIN EXCLUSIVE");
    holder.execute("INSERT INTO notices (at, text) VALUES (0, 'held')");

    HistoryPractice practice([file] { return std::make_shared<StorePracticeHistory>(file); },
                             std::make_shared<SteadyClock>());
    SessionState state;
    state.operationFlags[static_cast<int>(Operation::Addition)] = 1;
    ClockSeededRandom random(5, [] { return 0; });
    for (int session = 0; session < 2; ++session) {
        practice.prepareNextSession();
        if (session == 1) {
            ASSERT_TRUE(practice.waitUntilRead(hangGuard));
        }
        generateProblems(state, random, LoadedSettings{{1, 20, 50}});
        const ProblemPool designed = state.problemPool;
        practice.mixInto(state, random);
        EXPECT_FALSE(practice.lastPlan()) << (session == 0 ? "at once" : "once the reading has given up");
        EXPECT_EQ(state.problemPool[0].text, designed[0].text);
    }
    holder.execute("ROLLBACK");
}

} // namespace
} // namespace quorbel::facts
