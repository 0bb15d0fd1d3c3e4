// The export into a folder: two new CSV files of the sessions given and their questions, read back; a number taken
// by either file skipped; a folder that cannot take them gives the system's reason and keeps nothing.
#include "progress/logic/HistoryExport.h"

#include "history/HistoryReader.h"
#include "history/HistoryStore.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryCsv.h"

#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include <unistd.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

const std::string date = "2026-12-24";
const std::string firstSessions = "Quorbel sessions 2026-12-24 1.csv";
const std::string firstQuestions = "Quorbel questions 2026-12-24 1.csv";

// Two sessions in a history of their own, outside the folder exported into: six questions of division, then four
// of subtraction.
struct TwoSessions {
    TemporaryFolder folder;
    fs::path file = folder / "history.sqlite";
    HistoryCollection collection;

    TwoSessions()
    {
        {
            const auto store = history::HistoryStore::openOwn(file, 0);
            store->apply(history::testing::wholeSession("11111111-1111-4111-8111-111111111111", 1772442000000, 6,
                                                        Operation::Division));
            store->apply(history::testing::wholeSession("22222222-2222-4222-8222-222222222222", 1772528400000, 4,
                                                        Operation::Subtraction));
        }
        collection.addHistory(history::HistoryReader::open(file));
    }
    std::vector<const CollectedSession*> all() const
    {
        std::vector<const CollectedSession*> sessions;
        for (const CollectedSession& session : collection.sessions()) {
            sessions.push_back(&session);
        }
        return sessions;
    }
};

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(CsvExport, TheSessionsGivenAndTheirQuestionsBecomeTwoNewFilesThatReadBack)
{
    TwoSessions history;
    const fs::path out = history.folder / "out";
    fs::create_directories(out);
    // The newer session only: the sessions are newest first.
    const std::vector<const CollectedSession*> newer{history.all().front()};
    ASSERT_EQ(newer.front()->record.uuid, "22222222-2222-4222-8222-222222222222");

    const CsvExport first = exportCsvFiles(history.collection, newer, out, date);
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.sessionsFile, out / firstSessions);
    EXPECT_EQ(first.questionsFile, out / firstQuestions);
    std::ifstream sessionsIn(first.sessionsFile, std::ios::binary);
    std::ifstream questionsIn(first.questionsFile, std::ios::binary);
    const std::vector<history::SessionWithQuestions> read = readHistoryCsv(sessionsIn, questionsIn);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].session, newer.front()->record);
    EXPECT_EQ(read[0].questions, history.collection.questionsOf(*newer.front()));

    // Another export is another pair of files; the first pair stays as it was.
    const std::string firstContent = contentOf(first.sessionsFile);
    const CsvExport second = exportCsvFiles(history.collection, history.all(), out, date);
    EXPECT_EQ(second.sessionsFile, out / "Quorbel sessions 2026-12-24 2.csv");
    EXPECT_EQ(second.questionsFile, out / "Quorbel questions 2026-12-24 2.csv");
    EXPECT_EQ(contentOf(first.sessionsFile), firstContent);
    std::ifstream allSessions(second.sessionsFile, std::ios::binary);
    std::ifstream allQuestions(second.questionsFile, std::ios::binary);
    const std::vector<history::SessionWithQuestions> readAll = readHistoryCsv(allSessions, allQuestions);
    ASSERT_EQ(readAll.size(), 2u);
    EXPECT_EQ(readAll[1].questions.size(), 6u);
    // Nothing else in the folder: no temporary file is left.
    EXPECT_EQ(namesIn(out), (std::set<std::string>{firstSessions, firstQuestions, "Quorbel sessions 2026-12-24 2.csv",
                                                   "Quorbel questions 2026-12-24 2.csv"}));
}

// The pair shares one number: a number either name has taken already is passed over for both, and the file under
// it is kept.
TEST(CsvExport, ANumberTakenByEitherFileIsPassedOverForBoth)
{
    TwoSessions history;
    writeFile(history.folder / firstQuestions, "someone else's");
    const CsvExport written = exportCsvFiles(history.collection, history.all(), history.folder.path(), date);
    EXPECT_EQ(written.sessionsFile, history.folder / "Quorbel sessions 2026-12-24 2.csv");
    EXPECT_EQ(written.questionsFile, history.folder / "Quorbel questions 2026-12-24 2.csv");
    EXPECT_FALSE(fs::exists(history.folder / firstSessions));
    EXPECT_EQ(contentOf(history.folder / firstQuestions), "someone else's");
}

// A temporary name of this process's own that a link already holds (a shared folder, or an earlier run under the
// same process number): the link is not followed, what it points at is kept, and the export is made.
TEST(CsvExport, ALinkAtATemporaryNameIsNotFollowed)
{
    TwoSessions history;
    const fs::path out = history.folder / "out";
    fs::create_directories(out);
    const fs::path elsewhere = history.folder / "elsewhere.txt";
    writeFile(elsewhere, "keep me");
    for (const char* kind : {"sessions", "questions"}) {
        const fs::path temporary = out / (std::string(".quorbel-") + kind + ".tmp-" + std::to_string(::getpid()));
        fs::create_symlink(elsewhere, temporary);
    }
    const CsvExport written = exportCsvFiles(history.collection, history.all(), out, date);
    EXPECT_EQ(written.failure, "");
    EXPECT_EQ(contentOf(elsewhere), "keep me");
    EXPECT_EQ(namesIn(out), (std::set<std::string>{firstSessions, firstQuestions}));
}

struct FailureCase {
    const char* name;
    // Prepares the folder to export into, below `place` or `place` itself; empty when the machine cannot.
    std::function<fs::path(const fs::path& place, std::unique_ptr<SmallDisk>& disk)> prepare;
    std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvExportFailure : public ::testing::TestWithParam<FailureCase> {};

// The reason is the system's; no file is left, whole or not.
TEST_P(CsvExportFailure, GivesTheReasonAndLeavesNothing)
{
    const FailureCase& c = GetParam();
    TwoSessions history;
    const fs::path place = history.folder / "place";
    fs::create_directories(place);
    std::unique_ptr<SmallDisk> disk;
    const fs::path folder = c.prepare(place, disk);
    if (folder.empty()) {
        GTEST_SKIP() << (disk ? disk->failure() : "cannot be prepared");
    }
    const std::set<std::string> before = namesIn(place);

    const CsvExport written = exportCsvFiles(history.collection, history.all(), folder, date);
    EXPECT_TRUE(written.sessionsFile.empty());
    EXPECT_TRUE(written.questionsFile.empty());
    EXPECT_EQ(written.failure, c.reason);
    EXPECT_EQ(namesIn(place), before);
}

fs::path onASmallDisk(const fs::path& place, std::unique_ptr<SmallDisk>& disk, off_t leftFree)
{
    disk = std::make_unique<SmallDisk>(place);
    return disk->mounted() && disk->fillUp(place / "filler", leftFree) ? place : fs::path();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CsvExportFailure,
    ::testing::Values(
        FailureCase{"a folder that is gone",
                    [](const fs::path& place, std::unique_ptr<SmallDisk>&) { return place / "gone"; },
                    "No such file or directory"},
        FailureCase{"a file, not a folder",
                    [](const fs::path& place, std::unique_ptr<SmallDisk>&) {
                        writeFile(place / "a file", "");
                        return place / "a file";
                    },
                    "Not a directory"},
        FailureCase{
            "a full disk",
            [](const fs::path& place, std::unique_ptr<SmallDisk>& disk) { return onASmallDisk(place, disk, 0); },
            "No space left on device"},
        // Room for one page of the disk: the sessions file fits, the questions file does not; neither is left.
        FailureCase{
            "room for the sessions only",
            [](const fs::path& place, std::unique_ptr<SmallDisk>& disk) { return onASmallDisk(place, disk, 4096); },
            "No space left on device"},
        FailureCase{"a read-only disk",
                    [](const fs::path& place, std::unique_ptr<SmallDisk>& disk) {
                        disk = std::make_unique<SmallDisk>(place);
                        return disk->mounted() && disk->setReadOnly(true) ? place : fs::path();
                    },
                    "Read-only file system"}),
    [](const ::testing::TestParamInfo<FailureCase>& row) {
        std::string name = row.param.name;
        for (char& character : name) {
            character = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

} // namespace
} // namespace quorbel::progress
