// Giving a file its name: never replacing another, whole whenever it has its name, one number for two files that
// belong together; on a full disk, nothing is left behind.

#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include "files/NewFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::files {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

// The naming function handed to the calls under test: they ask it for number 1, 2, 3 and so on,
// and 3 gives "page 3.pdf".
std::string numbered(int number)
{
    return "page " + std::to_string(number) + ".pdf";
}

std::vector<std::string> filesIn(const fs::path& folder)
{
    // Hidden names are listed too, so a temporary file left behind shows up in the comparisons
    // below.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so they are sorted to compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveAsNewFile, TakesTheFirstFreeNumberAndKeepsEveryFileThatIsThere)
{
    TemporaryFolder folder;
    writeFile(folder / "page 1.pdf", "first");
    writeFile(folder / "page 3.pdf", "third");
    // Numbers 1 and 3 are taken, so the first save gets 2. The second then finds 1, 2 and 3 taken
    // and gets 4, which shows that gaps are filled before the row is continued. The 9 is the
    // highest number that may be tried.
    const NewFile second = saveAsNewFile(folder.path(), numbered, 9, "new two");
    const NewFile fourth = saveAsNewFile(folder.path(), numbered, 9, "new four");
    EXPECT_EQ(second.path, folder / "page 2.pdf");
    EXPECT_EQ(fourth.path, folder / "page 4.pdf");
    // An empty failure text goes with success; when a save fails, it is the path that is empty.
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
    // Neither of the two folders exists yet, so both levels have to be made before the file can
    // be.
    const NewFile saved = saveAsNewFile(folder / "Documents" / "Quorbel", numbered, 9, "content");
    EXPECT_EQ(saved.path, folder / "Documents" / "Quorbel" / "page 1.pdf");
    EXPECT_EQ(contentOf(saved.path), "content");
}

TEST(SaveAsNewFile, AFolderThatCannotBeMadeIsReported)
{
    TemporaryFolder folder;
    // A plain file standing where a parent folder is needed makes creating the folder fail for any
    // user, which taking away permissions would not do for root.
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
    // With 2 as the highest number, both names are taken and the search ends. The failure text has
    // to name the last one tried, "page 2.pdf".
    const NewFile saved = saveAsNewFile(folder.path(), numbered, 2, "content");
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.failure.find("page 2.pdf"), std::string::npos) << saved.failure;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"page 1.pdf", "page 2.pdf"}));
}

TEST(PublishAsNewFile, ATemporaryFileTakesTheFirstFreeNameAndIsGoneFromItsOwn)
{
    TemporaryFolder folder;
    writeFile(folder / "page 1.pdf", "first");
    writeFile(folder / "page 2.pdf", "second");
    writeFile(folder / ".part", "third");
    // No folder is passed: the new name is made in the folder where the temporary file already
    // lies.
    const NewFile published = publishAsNewFile(folder / ".part", numbered, 9);
    EXPECT_EQ(published.path, folder / "page 3.pdf");
    EXPECT_EQ(contentOf(folder / "page 1.pdf"), "first");
    EXPECT_EQ(contentOf(folder / "page 2.pdf"), "second");
    EXPECT_EQ(contentOf(folder / "page 3.pdf"), "third");
    // The list has no ".part", so the file was moved to its new name and not copied.
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"page 1.pdf", "page 2.pdf", "page 3.pdf"}));
}

TEST(PublishAsNewFile, ANameTakenByALinkOrAFolderIsNotReplacedEither)
{
    TemporaryFolder folder;
    fs::create_directory(folder / "page 1.pdf");
    // The link points to nothing, so a check that follows links would report "page 2.pdf" as free.
    // The name is taken all the same, and 3 is the first free number.
    fs::create_symlink("nowhere", folder / "page 2.pdf");
    writeFile(folder / ".part", "new");
    EXPECT_EQ(publishAsNewFile(folder / ".part", numbered, 9).path, folder / "page 3.pdf");
    EXPECT_TRUE(fs::is_directory(folder / "page 1.pdf"));
    // This looks at the link itself, so it holds although the target does not exist.
    EXPECT_TRUE(fs::is_symlink(folder / "page 2.pdf"));
}

TEST(PublishAsNewFile, WithNoNameFreeNothingIsPublishedAndTheTemporaryFileGoes)
{
    TemporaryFolder folder;
    writeFile(folder / "page 1.pdf", "first");
    writeFile(folder / ".part", "new");
    // The only number allowed is taken. The temporary file is used up on failure too, so a caller
    // cannot try again with the same ".part".
    const NewFile published = publishAsNewFile(folder / ".part", numbered, 1);
    EXPECT_TRUE(published.path.empty());
    EXPECT_NE(published.failure.find("page 1.pdf"), std::string::npos) << published.failure;
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"page 1.pdf"});
    EXPECT_EQ(contentOf(folder / "page 1.pdf"), "first");
}

TEST(PublishAsNewFilePair, TwoFilesThatBelongTogetherShareTheFirstNumberFreeForBoth)
{
    TemporaryFolder folder;
    const auto sessions = [](int n) { return "sessions " + std::to_string(n) + ".csv"; };
    const auto questions = [](int n) { return "questions " + std::to_string(n) + ".csv"; };
    // Number 1 is taken for the sessions only, number 2 for the questions only.
    writeFile(folder / sessions(1), "old sessions");
    writeFile(folder / questions(2), "old questions");
    writeFile(folder / ".s", "s");
    writeFile(folder / ".q", "q");
    // Number 1 fails on the sessions and number 2 on the questions, so 3 is the first that both
    // can have.
    const NewFilePair published = publishAsNewFilePair(folder / ".s", sessions, folder / ".q", questions, 9);
    EXPECT_TRUE(published.failure.empty()) << published.failure;
    EXPECT_EQ(published.first, folder / sessions(3));
    EXPECT_EQ(published.second, folder / questions(3));
    EXPECT_EQ(contentOf(published.first), "s");
    EXPECT_EQ(contentOf(published.second), "q");
    // "questions 1.csv" and "sessions 2.csv" were free but must not exist: a number that only one
    // of the two could take leaves no file behind.
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{questions(2), questions(3), sessions(1), sessions(3)}));
    EXPECT_EQ(contentOf(folder / sessions(1)), "old sessions");
    EXPECT_EQ(contentOf(folder / questions(2)), "old questions");
}

TEST(PublishAsNewFilePair, WithNoNumberFreeForBothNeitherIsPublished)
{
    TemporaryFolder folder;
    const auto sessions = [](int n) { return "sessions " + std::to_string(n) + ".csv"; };
    const auto questions = [](int n) { return "questions " + std::to_string(n) + ".csv"; };
    writeFile(folder / questions(1), "old questions");
    writeFile(folder / ".s", "s");
    writeFile(folder / ".q", "q");
    // "sessions 1.csv" is free, yet it must not stay published when its partner cannot have number
    // 1. Both temporary files go as well, as the list below shows.
    const NewFilePair published = publishAsNewFilePair(folder / ".s", sessions, folder / ".q", questions, 1);
    EXPECT_TRUE(published.first.empty());
    EXPECT_FALSE(published.failure.empty());
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{questions(1)});
}

TEST(NameWithoutReplacing, NamesAFileOnlyWhereNoneIs)
{
    TemporaryFolder folder;
    writeFile(folder / "a", "a");
    writeFile(folder / "b", "b");
    // The result is an errno value, with 0 for success. After the refusal "a" must still be in
    // place, because the next call names it again.
    EXPECT_EQ(nameWithoutReplacing(folder / "a", folder / "b"), EEXIST);
    EXPECT_EQ(contentOf(folder / "b"), "b");
    EXPECT_EQ(nameWithoutReplacing(folder / "a", folder / "c"), 0);
    EXPECT_EQ(contentOf(folder / "c"), "a");
    // The old name is gone after success, so the file has one name and not two.
    EXPECT_FALSE(fs::exists(folder / "a"));
}

// A disk with no room at all, and one with room for part of the file, as a PDF writer that does not look at its
// writes leaves an unreadable first 8 KiB.
class OnAFullDisk : public ::testing::TestWithParam<off_t> {};

TEST_P(OnAFullDisk, TheSaveFailsWithTheReasonAndLeavesNoFile)
{
    TemporaryFolder folder;
    // Declared after the folder, so it is destroyed before the folder is removed.
    const SmallDisk disk(folder.path());
    // Where no small disk can be had the test is skipped, since it could not tell anything about a
    // full one.
    if (!disk.mounted())
        GTEST_SKIP() << "No small disk to fill up: " << disk.failure();
    writeFile(folder / "page 1.pdf", "first");
    // The filler comes after "page 1.pdf", which could not be written once the room is gone. The
    // parameter is the number of bytes left free.
    ASSERT_TRUE(disk.fillUp(folder / "filler", GetParam()));

    // 40000 bytes are more than either case leaves free. With 8192 free, the first part can still
    // be written before the disk is full, so a half-written file would have to be cleared away.
    const std::string content(40000, 'p');
    const NewFile saved = saveAsNewFile(folder.path(), numbered, 9, content);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.failure.find("No space left on device"), std::string::npos) << saved.failure;
    EXPECT_NE(saved.failure.find(folder.path().string()), std::string::npos) << saved.failure;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"filler", "page 1.pdf"}));

    // With room again the same save succeeds: the disk was the only reason it failed.
    fs::remove(folder / "filler");
    // The failed save used up no number: "page 2.pdf" is still the first free one.
    const NewFile again = saveAsNewFile(folder.path(), numbered, 9, content);
    EXPECT_EQ(again.path, folder / "page 2.pdf");
    EXPECT_EQ(contentOf(again.path), content);
}

// GoogleTest allows only letters, digits and underscores in these names, so the cases are called
// "NoRoom" and "8192BytesFree".
INSTANTIATE_TEST_SUITE_P(RoomLeft, OnAFullDisk, ::testing::Values(off_t{0}, off_t{8192}),
                         [](const ::testing::TestParamInfo<off_t>& row) {
                             return row.param == 0 ? std::string("NoRoom") : std::to_string(row.param) + "BytesFree";
                         });

} // namespace
} // namespace quorbel::files
