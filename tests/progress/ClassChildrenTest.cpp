// Every session of a class belongs to a child: the one its history names, the one of an export's child column, and,
// for files that name none (a history of layout 2, an export made before the child's column), the one of the file's
// or its folder's name.
#include "progress/logic/ChildOfFile.h"
#include "progress/logic/ClassFileReading.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryCsv.h"
#include "progress/logic/HistoryExport.h"

#include "history/HistoryStore.h"
#include "history/Sqlite.h"
#include "settings/UserFolders.h"

#include "ExportHeaders.h"
#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

// A history of `sessions` sessions whose UUIDs begin with `tag` (eight hex digits), named `child` (none: unnamed).
void writeHistory(const fs::path& file, const std::string& tag, int sessions, std::optional<std::string> child)
{
    fs::create_directories(file.parent_path());
    const auto store = history::HistoryStore::openOwn(
        file, {.now = 0, .childName = [child] { return child.value_or(std::string()); }});
    for (int s = 0; s < sessions; ++s) {
        store->apply(history::testing::wholeSession(tag + "-3333-4333-8333-33333333333" + std::to_string(s),
                                                    1772442000000 + s * 1000, 2));
    }
}

// The same history as a machine whose program is not yet up to date keeps it: layout 2, no profile.
void writeEarlierHistory(const fs::path& file, const std::string& tag, int sessions)
{
    writeHistory(file, tag, sessions, std::nullopt);
    history::SqliteDatabase database(file, history::SqliteDatabase::Mode::ReadWrite);
    database.execute("DROP TABLE profile; DROP TABLE sent_to_server; PRAGMA user_version = 2");
}

// The collection of these files, added as the progress window adds what was read.
HistoryCollection collected(ClassFilesRead read)
{
    for (const UserText& refused : read.refused) {
        ADD_FAILURE() << english(refused);
    }
    HistoryCollection collection;
    for (ReadClassFile& file : read.files) {
        if (file.history) {
            collection.addHistory(std::move(file.history), std::move(file.historySessions), std::move(file.profile),
                                  std::move(file.child));
        } else {
            collection.addSessions(file.file, std::move(file.exported), file.exportedChildren);
        }
    }
    return collection;
}

ClassFilesRead readFiles(const std::vector<fs::path>& files, const fs::path& own = {})
{
    const std::atomic<bool> cancel{false};
    return readClassFiles({own, files}, cancel, [](double) {});
}

// The two files of an export of the whole collection, in `folder`; the sessions file.
fs::path exportInto(const HistoryCollection& collection, const fs::path& folder)
{
    fs::create_directories(folder);
    std::vector<const CollectedSession*> all;
    for (const CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    std::ofstream sessionsOut(folder / "Quorbel sessions 2026-03-02 1.csv", std::ios::binary);
    std::ofstream questionsOut(folder / "Quorbel questions 2026-03-02 1.csv", std::ios::binary);
    exportHistoryCsv(collection, all, sessionsOut, questionsOut);
    return folder / "Quorbel sessions 2026-03-02 1.csv";
}

// The export as one made before the child's column: the header without it, and each record without its last cell.
void dropChildColumn(const fs::path& sessionsFile)
{
    std::istringstream in(contentOf(sessionsFile));
    std::string out = testing::sessionsHeaderBeforeChild;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        out += line.substr(0, line.rfind(',')) + "\r\n";
    }
    writeFile(sessionsFile, out);
}

std::map<std::string, std::string> childrenByTag(const HistoryCollection& collection)
{
    std::map<std::string, std::string> children;
    for (const CollectedSession& session : collection.sessions()) {
        const std::string tag = session.record.uuid.substr(0, 8);
        const auto [at, added] = children.emplace(tag, session.child);
        EXPECT_EQ(at->second, session.child) << "the sessions of one file belong to one child";
    }
    return children;
}

TEST(ClassChildren, AClassOfFilesGivesEachSessionItsChild)
{
    TemporaryFolder folder;
    const fs::path sources = folder / "sources";
    writeHistory(sources / "dan.sqlite", "dddddddd", 2, "Dan Brown");
    HistoryCollection dan;
    dan.addHistory(history::HistoryReader::open(sources / "dan.sqlite"));
    writeHistory(sources / "eve.sqlite", "eeeeeeee", 2, "Eve");
    HistoryCollection eve;
    eve.addHistory(history::HistoryReader::open(sources / "eve.sqlite"));

    const fs::path classFolder = folder / "4b";
    writeHistory(classFolder / "Ann Lee" / "history.sqlite", "aaaaaaaa", 2, "Ann");
    writeEarlierHistory(classFolder / "Ben" / "history.sqlite", "bbbbbbbb", 3);
    writeEarlierHistory(classFolder / "cara.sqlite", "cccccccc", 1);
    const fs::path danExport = exportInto(dan, classFolder / "from Dan");
    const fs::path eveExport = exportInto(eve, classFolder / "Eve Old");
    dropChildColumn(eveExport);

    const HistoryCollection collection =
        collected(readFiles({classFolder / "Ann Lee" / "history.sqlite", classFolder / "Ben" / "history.sqlite",
                             classFolder / "cara.sqlite", danExport, eveExport}));
    ASSERT_EQ(collection.sessions().size(), 2u + 3u + 1u + 2u + 2u);
    EXPECT_EQ(childrenByTag(collection), (std::map<std::string, std::string>{{"aaaaaaaa", "Ann"},
                                                                             {"bbbbbbbb", "Ben"},
                                                                             {"cccccccc", "cara"},
                                                                             {"dddddddd", "Dan Brown"},
                                                                             {"eeeeeeee", "Eve Old"}}));
    EXPECT_EQ(collection.profileOf(0).childName, "Ann");
    EXPECT_EQ(collection.profileOf(1).childName, std::nullopt);
}

// The own history's child renamed in Quorbel Progress: its sessions are the new child's, the other files' as they were,
// also where another file's copy of one of its sessions was kept.
TEST(ClassChildren, AHistorysProfileChangedGivesItsSessionsTheNewChild)
{
    TemporaryFolder folder;
    writeHistory(folder / "own.sqlite", "aaaaaaaa", 2, "Ann");
    writeHistory(folder / "ben.sqlite", "bbbbbbbb", 2, "Ben");
    HistoryCollection collection = collected(readFiles({folder / "own.sqlite", folder / "ben.sqlite"}));
    history::HistoryProfile changed = collection.profileOf(0);
    changed.childName = "Ann Lee";
    changed.practiceSetting = "mix share=half";
    collection.setProfileOf(0, changed, "Ann Lee");
    EXPECT_EQ(childrenByTag(collection),
              (std::map<std::string, std::string>{{"aaaaaaaa", "Ann Lee"}, {"bbbbbbbb", "Ben"}}));
    EXPECT_EQ(collection.profileOf(0).practiceSetting, "mix share=half");
    EXPECT_EQ(collection.profileOf(1).childName, "Ben");
}

// The export writes each session's child after its other columns, a name a spreadsheet would run as a formula
// written after an apostrophe, and reads back to the same children.
TEST(ClassChildren, AnExportCarriesEachSessionsChildAndReadsBackToThem)
{
    TemporaryFolder folder;
    writeHistory(folder / "a.sqlite", "aaaaaaaa", 2, "Zoë \"Z\" Ünal");
    writeHistory(folder / "b.sqlite", "bbbbbbbb", 1, "=HYPERLINK(\"x\")");
    const HistoryCollection collection = collected(readFiles({folder / "a.sqlite", folder / "b.sqlite"}));
    const fs::path exported = exportInto(collection, folder / "export");
    const std::string sessionsCsv = contentOf(exported);
    EXPECT_EQ(sessionsCsv.substr(0, sessionsCsv.find("\r\n") + 2), testing::sessionsHeader);
    EXPECT_NE(sessionsCsv.find(",\"'=HYPERLINK(\"\"x\"\")\"\r\n"), std::string::npos) << sessionsCsv;

    std::ifstream sessionsIn(exported, std::ios::binary);
    std::ifstream questionsIn(folder / "export" / "Quorbel questions 2026-03-02 1.csv", std::ios::binary);
    std::vector<std::string> children;
    const auto read = readHistoryCsv(sessionsIn, questionsIn, {}, &children);
    ASSERT_EQ(read.size(), 3u);
    ASSERT_EQ(children.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(children[i], read[i].session.uuid[0] == 'a' ? "Zoë \"Z\" Ünal" : "=HYPERLINK(\"x\")");
    }
    const HistoryCollection again = collected(readFiles({exported}));
    EXPECT_EQ(childrenByTag(again), childrenByTag(collection));
}

TEST(ClassChildren, AnExportMadeBeforeTheChildsColumnIsReadWithoutChildren)
{
    TemporaryFolder folder;
    writeHistory(folder / "a.sqlite", "aaaaaaaa", 2, "Ann");
    const fs::path exported = exportInto(collected(readFiles({folder / "a.sqlite"})), folder / "Class 4b");
    dropChildColumn(exported);
    std::ifstream sessionsIn(exported, std::ios::binary);
    std::ifstream questionsIn(folder / "Class 4b" / "Quorbel questions 2026-03-02 1.csv", std::ios::binary);
    std::vector<std::string> children{"left from before"};
    const auto read = readHistoryCsv(sessionsIn, questionsIn, {}, &children);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].questions.size(), 2u);
    EXPECT_EQ(children, (std::vector<std::string>{"", ""}));
}

TEST(ClassChildren, AChildsCellThatIsNoNameRefusesTheExport)
{
    const std::string session = "u1,Sam,2026-03-02T10:00:00.000+01:00,,finished,1,9,2,addition,2,1,50.00%,F,900,";
    for (const std::string& cell : {std::string("\"Ann\nLee\""), std::string(201, 'x'), std::string(" Ann")}) {
        std::istringstream sessions(testing::sessionsHeader + session + cell + "\r\n");
        std::istringstream questions(testing::questionsHeader);
        EXPECT_THROW(readHistoryCsv(sessions, questions), std::runtime_error) << cell;
    }
}

// A history's name the program would not keep is passed over, said in what the window tells of the file, and the
// sessions are the child's of the file's name.
TEST(ClassChildren, AHistorysChildsNameThatIsNoNameIsPassedOverWithTheReason)
{
    TemporaryFolder folder;
    writeHistory(folder / "Kim" / "history.sqlite", "aaaaaaaa", 1, "Kim");
    {
        history::SqliteDatabase database(folder / "Kim" / "history.sqlite", history::SqliteDatabase::Mode::ReadWrite);
        database.execute("UPDATE profile SET value = printf('%.*c', 5000, 'x') WHERE key = 'child_name'");
    }
    ClassFilesRead read = readFiles({folder / "Kim" / "history.sqlite"});
    ASSERT_EQ(read.files.size(), 1u);
    ASSERT_TRUE(read.files[0].leftOut);
    const std::string leftOut = english(*read.files[0].leftOut);
    EXPECT_NE(leftOut.find("the child's name"), std::string::npos) << leftOut;
    EXPECT_NE(leftOut.find("passed over"), std::string::npos) << leftOut;
    EXPECT_EQ(childrenByTag(collected(std::move(read))), (std::map<std::string, std::string>{{"aaaaaaaa", "Kim"}}));
}

// The user's own history of layout 2 on a disk that cannot be written, so not brought up to date: the account's child.
TEST(ClassChildren, TheOwnHistoryNotYetBroughtUpToDateIsTheAccountsChild)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path(), "4m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path own = folder / "Quorbel" / "history.sqlite";
    writeEarlierHistory(own, "aaaaaaaa", 1);
    ASSERT_TRUE(disk.setReadOnly(true));
    const std::string account = childNameOfAccount(userAccount());
    EXPECT_EQ(childrenByTag(collected(readFiles({}, own))),
              (std::map<std::string, std::string>{{"aaaaaaaa", account.empty() ? "Quorbel" : account}}));
}

struct FileNameCase {
    const char* name;
    fs::path file;
    std::string child;
};

class ChildNamedAfterFile : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(ChildNamedAfterFile, IsTheFilesOwnNameElseItsFolders)
{
    EXPECT_EQ(childNamedAfterFile(GetParam().file), GetParam().child);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChildNamedAfterFile,
    ::testing::Values(FileNameCase{"Renamed", "/class/4b/ann.sqlite", "ann"},
                      FileNameCase{"RenamedWithDots", "/class/Ann Lee.2026.sqlite", "Ann Lee"},
                      FileNameCase{"QuorbelsName", "/class/Ben Ng/history.sqlite", "Ben Ng"},
                      FileNameCase{"QuorbelsNameInCapitals", "/class/ben/History.SQLITE", "ben"},
                      FileNameCase{"QuorbelsNameMovedAside", "/class/ben/history.sqlite.broken-2026-03-02", "ben"},
                      FileNameCase{"AnExportsName", "/class/cara/Quorbel sessions 2026-03-02 1.csv", "cara"},
                      FileNameCase{"AnExportRenamed", "/class/dan sessions.csv", "dan sessions"},
                      FileNameCase{"NoFolder", "history.sqlite", "history.sqlite"},
                      FileNameCase{"SpacesAround", "/class/ eve /history.sqlite", "eve"},
                      FileNameCase{"NoNameAnywhere", "/\n/\n", "Unnamed"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace quorbel::progress
