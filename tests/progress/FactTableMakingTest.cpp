// The fact table of a collection made without the collection, as its thread makes it: every session kept once, with
// whose it is; a file whose questions cannot be read left out and named; a cancel heeded.
#include "progress/logic/FactTableMaking.h"

#include "facts/FactSummary.h"
#include "history/HistoryReader.h"
#include "progress/logic/HistoryCsv.h"

#include "ClassFileWriting.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::TemporaryFolder;
using testing::writeExport;
using testing::writeHistory;

// Ann's history (two sessions), Ben's export (two), Ann's history again as another copy of one of Ben's sessions'
// file would be: the sessions kept once.
struct Class {
    TemporaryFolder root;
    HistoryCollection collection;

    Class()
    {
        fs::create_directories(root / "Ann");
        fs::create_directories(root / "Ben");
        writeHistory(root / "Ann/history.sqlite", 2, '1', "Ann");
        const fs::path exported = writeExport(root / "Ben", 2, '2', "Ben");
        collection.addHistory(history::HistoryReader::open(root / "Ann/history.sqlite"));
        std::ifstream sessions(exported, std::ios::binary);
        std::ifstream questions(root / "Ben/Quorbel questions x.csv", std::ios::binary);
        std::vector<std::string> children;
        auto read = readHistoryCsv(sessions, questions, {}, &children);
        collection.addSessions(exported, std::move(read), children);
        // The same file once more: its sessions are kept from the first copy.
        collection.addHistory(history::HistoryReader::open(root / "Ann/history.sqlite"));
    }
};

std::size_t attemptsOf(const facts::FactTable& table, const std::string& child)
{
    std::size_t attempts = 0;
    table.forEachFact(facts::FactQuery().ofChild(table.childNamed(child)),
                      [&](const facts::Fact&, std::span<const facts::Attempt> of) { attempts += of.size(); });
    return attempts;
}

TEST(FactTableMaking, ReadsEverySessionKeptOnceWithWhoseItIs)
{
    Class made;
    const FactSources sources = factSourcesOf(made.collection, made.root / "Ann/history.sqlite");
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].sharing, history::HistoryReader::Sharing::Live);
    EXPECT_EQ(sources[0].sessions.size(), 2u);
    EXPECT_TRUE(sources[1].exported);
    EXPECT_EQ(sources[2].sessions.size(), 0u) << "the second copy keeps nothing";
    const std::atomic<bool> cancel{false};
    std::vector<double> progress;
    const MadeFactTable table = makeFactTable(sources, cancel, [&](double share) { progress.push_back(share); });
    EXPECT_FALSE(table.cancelled);
    EXPECT_TRUE(table.leftOut.empty());
    EXPECT_EQ(table.table.children(), (std::vector<std::string>{"Ann", "Ben"}));
    EXPECT_EQ(table.table.sessions().size(), 4u);
    EXPECT_EQ(attemptsOf(table.table, "Ann"), 4u);
    EXPECT_EQ(attemptsOf(table.table, "Ben"), 4u);
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST(FactTableMaking, AFileWhoseQuestionsCannotBeReadIsLeftOutAndNamed)
{
    Class made;
    // Changed after it was added: a pick of no time Quorbel writes.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((made.root / "Ann/history.sqlite").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "UPDATE picks SET ms = -7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    const std::atomic<bool> cancel{false};
    const MadeFactTable table = makeFactTable(factSourcesOf(made.collection, {}), cancel, [](double) {});
    ASSERT_EQ(table.leftOut.size(), 1u);
    EXPECT_NE(table.leftOut[0].find("Ann/history.sqlite"), std::string::npos) << table.leftOut[0];
    EXPECT_EQ(attemptsOf(table.table, "Ann"), 0u);
    EXPECT_EQ(attemptsOf(table.table, "Ben"), 4u);
}

TEST(FactTableMaking, StopsWhenCancelled)
{
    Class made;
    const std::atomic<bool> cancel{true};
    const MadeFactTable table = makeFactTable(factSourcesOf(made.collection, {}), cancel, [](double) {});
    EXPECT_TRUE(table.cancelled);
    EXPECT_TRUE(table.table.sessions().empty());
}

} // namespace
} // namespace quorbel::progress
