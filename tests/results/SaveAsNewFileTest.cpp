// Saving a new file that never replaces another and is whole whenever it has its name; on a full disk, nothing is
// left behind.

#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include "results/logic/SaveAsNewFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorbel {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using testing::SmallDisk;
using testing::TemporaryFolder;
using testing::writeFile;

// Naming callback handed to saveAsNewFile in these tests: 2 gives "page 2.pdf". The tests'
// expected names depend on this exact pattern.
std::string numbered(int number)
{
    return "page " + std::to_string(number) + ".pdf";
}

// Lists every entry, hidden ones included, so a leftover temporary file shows up whatever its
// name. Directory iteration has no guaranteed order, hence the sort before lists are compared.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveAsNewFile, TakesTheFirstFreeNumberAndKeepsEveryFileThatIsThere)
{
    TemporaryFolder folder;
    writeFile(folder / "page 1.pdf", "first");
    writeFile(folder / "page 3.pdf", "third");
    // The gap is filled first: 1 is taken, so this save gets 2. The next finds 1, 2 and 3 taken
    // and gets 4.
    const NewFile second = saveAsNewFile(folder.path(), numbered, 9, "new two");
    const NewFile fourth = saveAsNewFile(folder.path(), numbered, 9, "new four");
    EXPECT_EQ(second.path, folder / "page 2.pdf");
    EXPECT_EQ(fourth.path, folder / "page 4.pdf");
    EXPECT_TRUE(second.failure.empty()) << second.failure;
    EXPECT_EQ(contentOf(folder / "page 1.pdf"), "first");
    EXPECT_EQ(contentOf(folder / "page 2.pdf"), "new two");
    EXPECT_EQ(contentOf(folder / "page 3.pdf"), "third");
    EXPECT_EQ(contentOf(folder / "page 4.pdf"), "new four");
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{"page 1.pdf", "page 2.pdf", "page 3.pdf", "page 4.pdf"}))
        << "no temporary file is left";
}

TEST(SaveAsNewFile, MakesAMissingFolder)
{
    TemporaryFolder folder;
    // Two levels are missing here, so making only the last folder would not be enough.
    const NewFile saved = saveAsNewFile(folder / "Documents" / "Quorbel", numbered, 9, "content");
    EXPECT_EQ(saved.path, folder / "Documents" / "Quorbel" / "page 1.pdf");
    EXPECT_EQ(contentOf(saved.path), "content");
}

TEST(SaveAsNewFile, AFolderThatCannotBeMadeIsReported)
{
    TemporaryFolder folder;
    // A regular file in the parent's place makes creating the folder fail even for root, which a
    // permission setting would not.
    writeFile(folder / "a file", "");
    const NewFile saved = saveAsNewFile(folder / "a file" / "Documents", numbered, 9, "content");
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.failure.find((folder / "a file" / "Documents").string()), std::string::npos) << saved.failure;
}

TEST(SaveAsNewFile, WhenEveryNameIsTakenNothingIsLeft)
{
    TemporaryFolder folder;
    writeFile(folder / "page 1.pdf", "first");
    writeFile(folder / "page 2.pdf", "second");
    // The limit of 2 is itself a number to try: the failure has to mention "page 2.pdf", the last
    // candidate. An empty path tells the caller that nothing was saved.
    const NewFile saved = saveAsNewFile(folder.path(), numbered, 2, "content");
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.failure.find("page 2.pdf"), std::string::npos) << saved.failure;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"page 1.pdf", "page 2.pdf"}));
}

// A disk with no room at all, and one with room for part of the file, as a PDF writer that does not look at its
// writes leaves an unreadable first 8 KiB.
class OnAFullDisk : public ::testing::TestWithParam<off_t> {};

TEST_P(OnAFullDisk, TheSaveFailsWithTheReasonAndLeavesNoFile)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path());
    // Without the small disk there is nothing to fill, so the test is skipped instead of failing.
    if (!disk.mounted())
        GTEST_SKIP() << "No small disk to fill up: " << disk.failure();
    // Written before the disk is filled, while there is still room for it; it makes 2 the first
    // free number.
    writeFile(folder / "page 1.pdf", "first");
    // Asserted, because with more room than intended the save could succeed and the checks below
    // would mean nothing.
    ASSERT_TRUE(disk.fillUp(folder / "filler", GetParam()));

    // 40000 bytes exceed both parameters: with 8192 bytes free, a write can begin but cannot
    // finish.
    const std::string content(40000, 'p');
    const NewFile saved = saveAsNewFile(folder.path(), numbered, 9, content);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.failure.find("No space left on device"), std::string::npos) << saved.failure;
    EXPECT_NE(saved.failure.find(folder.path().string()), std::string::npos) << saved.failure;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"filler", "page 1.pdf"}));

    // With room again the same save succeeds: the disk was the only reason it failed.
    fs::remove(folder / "filler");
    // Getting number 2 shows that the failed save did not use up its name.
    const NewFile again = saveAsNewFile(folder.path(), numbered, 9, content);
    EXPECT_EQ(again.path, folder / "page 2.pdf");
    EXPECT_EQ(contentOf(again.path), content);
}

// The suffix becomes part of the test name, where GoogleTest accepts no spaces or punctuation: 0
// gives "NoRoom", 8192 gives "8192BytesFree".
INSTANTIATE_TEST_SUITE_P(RoomLeft, OnAFullDisk, ::testing::Values(off_t{0}, off_t{8192}),
                         [](const ::testing::TestParamInfo<off_t>& row) {
                             return row.param == 0 ? std::string("NoRoom") : std::to_string(row.param) + "BytesFree";
                         });

} // namespace
} // namespace quorbel
