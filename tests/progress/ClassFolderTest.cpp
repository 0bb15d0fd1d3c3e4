// A class's folder looked through for its files: histories at any depth (by what they begin with, whatever their
// name) and exports with their questions files, nothing Quorbel keeps beside a history, no link followed (a loop of
// links ends nothing), within its bounds; and the whole folder read in one step.
#include "progress/logic/ClassFolder.h"
#include "progress/logic/ClassFileReading.h"

#include "ClassFileWriting.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::writeExport;
using testing::writeHistory;

// Paths come back relative to the folder and in the order of `files`, so comparing the result with
// a written-out list also checks the order in which the files were found.
std::vector<std::string> namesBelow(const fs::path& folder, const std::vector<fs::path>& files)
{
    std::vector<std::string> names;
    for (const fs::path& file : files) {
        names.push_back(fs::relative(file, folder).string());
    }
    return names;
}

// Puts each note on a line of its own, in English. The tests add it to their failure messages, so
// that an unexpected note can be read and not just counted.
std::string joined(const std::vector<UserText>& notes)
{
    std::string all;
    for (const UserText& note : notes) {
        all += english(note) + "\n";
    }
    return all;
}

// A class as a teacher keeps one: a folder a child, one with a machine's folder in it, an export, and what else lies
// about (the log beside a history, a damaged one moved aside, a text, a file named like a history that is none).
struct ClassFolder {
    TemporaryFolder root;

    ClassFolder()
    {
        // The folders come first because an output stream doesn't create the folder it writes
        // into. "Ben/laptop" makes Ben as well.
        for (const char* folder : {"Ann", "Ben/laptop", "Cem"}) {
            fs::create_directories(root / folder);
        }
        // A different tag for each of the three keeps their session identifiers apart, since the
        // sessions of each are numbered from 0 again.
        writeHistory(root / "Ann/history.sqlite", 2, '1');
        writeHistory(root / "Ben/laptop/copy of history.db", 3, '2');
        // Leaves two CSV files in Cem, having removed the history they were made from. The tests
        // expect the sessions file to stand for both in the list.
        writeExport(root / "Cem", 2, '4');
        writeFile(root / "Ann/history.sqlite-wal", "");
        // Begins with the words an SQLite database begins with, yet the tests expect it to be
        // passed over, as they do the log above.
        writeFile(root / "Ann/history.sqlite.broken-2026-03-01", "SQLite format 3");
        writeFile(root / "notes.txt", "the class of 3B");
        // The reverse case: the name ends like a history's but the contents don't begin like one,
        // so a search going by names would wrongly take it.
        writeFile(root / "Ben/old.sqlite", "not a database at all");
    }
};

TEST(ClassFolder, TakesEveryHistoryAndExportBelowItAndNothingElse)
{
    const ClassFolder made;
    const std::atomic<bool> cancel{false};
    const ClassFolderFiles found = classFilesIn(made.root.path(), cancel);
    EXPECT_EQ(namesBelow(made.root.path(), found.files),
              (std::vector<std::string>{"Ann/history.sqlite", "Ben/laptop/copy of history.db",
                                        "Cem/Quorbel sessions x.csv"}));
    // Passing over the log, the damaged copy and the texts is no cause for a note.
    EXPECT_TRUE(found.notes.empty()) << joined(found.notes);
}

TEST(ClassFolder, FollowsNoLinkSoThatALoopOfLinksEnds)
{
    const ClassFolder made;
    // Points back at the root, so a search that followed it would go through Ann/loop/Ann/loop and
    // so on, finding the same files again at each turn.
    fs::create_directory_symlink(made.root.path(), made.root / "Ann/loop");
    // If followed, this would give Ann's history a second time and make four files of the three
    // expected below.
    fs::create_symlink(made.root / "Ann/history.sqlite", made.root / "Ann/same.sqlite");
    // Opening a pipe to read waits until something opens it to write, so a search that opened it
    // to see how it begins would hang here. The name ends in .sqlite to tempt it. The test stops
    // if the pipe can't be made.
    ASSERT_EQ(::mkfifo((made.root / "Ben/pipe.sqlite").c_str(), 0600), 0);
    const std::atomic<bool> cancel{false};
    const ClassFolderFiles found = classFilesIn(made.root.path(), cancel);
    EXPECT_EQ(found.files.size(), 3u);
    // Both links share one note that counts them, and the pipe adds none.
    ASSERT_EQ(found.notes.size(), 1u);
    EXPECT_NE(english(found.notes[0]).find("2 links were not followed"), std::string::npos) << joined(found.notes);
}

// The three numbers in `bounds` are, in order, the folders down, the files taken and the names
// looked at, as the rows below show.
struct BoundCase {
    const char* name;
    ClassFolderBounds bounds;
    std::vector<std::string> taken;
    std::string note;

    // GoogleTest finds this by the type of its argument and prints the row's name when a case
    // fails, in place of the raw bytes of the struct.
    friend void PrintTo(const BoundCase& row, std::ostream* out) { *out << row.name; }
};

class ClassFolderBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ClassFolderBound, TakesWhatItsBoundsAllowAndSaysWhatItLeft)
{
    const BoundCase& row = GetParam();
    const ClassFolder made;
    const std::atomic<bool> cancel{false};
    const ClassFolderFiles found = classFilesIn(made.root.path(), cancel, row.bounds);
    EXPECT_EQ(namesBelow(made.root.path(), found.files), row.taken);
    // Each row goes past one bound and keeps well within the others, so a second note would mean
    // that a bound was applied wrongly.
    ASSERT_EQ(found.notes.size(), 1u) << joined(found.notes);
    EXPECT_NE(english(found.notes[0]).find(row.note), std::string::npos) << joined(found.notes);
}

// The made class has three files to take, so a bound of 2 drops Cem's, the last by name. With a
// depth of 1, Ann and Cem are looked into but Ben/laptop, two down, is not. The root alone holds
// four names (Ann, Ben, Cem and notes.txt), so a bound of 3 is passed there and nothing is taken.
INSTANTIATE_TEST_SUITE_P(Bounds, ClassFolderBound,
                         ::testing::Values(BoundCase{"TooManyFiles",
                                                     {6, 2, 50000},
                                                     {"Ann/history.sqlite", "Ben/laptop/copy of history.db"},
                                                     "more than 2 histories and exports; the first 2 by name are read"},
                                           BoundCase{"TooDeep",
                                                     {1, 500, 50000},
                                                     {"Ann/history.sqlite", "Cem/Quorbel sessions x.csv"},
                                                     "1 folder was not looked into, more than 1 folders down"},
                                           BoundCase{"TooManyNames", {6, 500, 3}, {}, "more than 3 files and folders"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ClassFolder, IsReadInOneStepWithItsExportAndWhatItLeftSaid)
{
    const ClassFolder made;
    fs::create_symlink(made.root / "Ann/history.sqlite", made.root / "Ann/same.sqlite");
    ClassFileRequest request;
    request.folders.push_back(made.root.path());
    const std::atomic<bool> cancel{false};
    std::vector<double> progress;
    const ClassFilesRead read = readClassFiles(request, cancel, [&](double share) { progress.push_back(share); });
    ASSERT_EQ(read.files.size(), 3u) << joined(read.refused);
    std::size_t sessions = 0;
    for (const ReadClassFile& file : read.files) {
        // A file read is either a history or an export, and its sessions are kept in a different
        // member for each.
        sessions += file.history ? file.historySessions.size() : file.exported.size();
    }
    // Ann's 2, Ben's 3 and Cem's 2.
    EXPECT_EQ(sessions, 7u);
    EXPECT_TRUE(read.refused.empty()) << joined(read.refused);
    // The one note is about the link made above. It belongs to the folder and not to `refused`,
    // which stays empty.
    EXPECT_EQ(read.folderNotes.size(), 1u) << joined(read.folderNotes);
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST(ClassFolder, WithNothingToReadSaysSo)
{
    const TemporaryFolder empty;
    // The folder holds a file, so the note has to come from finding nothing readable and not from
    // an empty listing.
    writeFile(empty / "notes.txt", "nothing here");
    ClassFileRequest request;
    request.folders.push_back(empty.path());
    const std::atomic<bool> cancel{false};
    const ClassFilesRead read = readClassFiles(request, cancel, [](double) {});
    EXPECT_TRUE(read.files.empty());
    ASSERT_EQ(read.folderNotes.size(), 1u);
    EXPECT_NE(english(read.folderNotes[0]).find("no Quorbel history and no CSV export of one was found"),
              std::string::npos);
}

} // namespace
} // namespace quorbel::progress
