/*
 * Checks how finished files get their final names in a folder: a file written under a temporary
 * name is moved to the first free number, and a file already there keeps its name and content.
 * Files that belong together, such as the two of a CSV export, have to end up with one number
 * between them. The tests fill a fresh temporary folder, publish into it, and compare its whole
 * listing, so that a leftover temporary file shows as well. A last test covers the check that
 * tells a complete PDF from one cut short.
 */
#include "progress/logic/FilePublishing.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

// Handed to the publishing functions as a callback: they call it with one number after another
// until a name is free.
std::string reportName(int number)
{
    return numberedFileName("Quorbel progress report", "2026-12-24", number, "pdf");
}

// Sorted, because a directory is listed in no particular order and the tests compare whole lists.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilePublishing, AFileTakesTheFirstFreeNumberAndNeverReplacesOne)
{
    TemporaryFolder folder;
    writeFile(folder / reportName(1), "first");
    writeFile(folder / reportName(2), "second");
    // The temporary file lies in the target folder itself, so the listing below would show it if
    // it were left behind.
    const fs::path temporary = temporaryNameIn(folder.path(), "report");
    writeFile(temporary, "third");
    EXPECT_EQ(publishWithoutReplacing(temporary, reportName), folder / reportName(3));
    EXPECT_EQ(contentOf(folder / reportName(1)), "first");
    EXPECT_EQ(contentOf(folder / reportName(2)), "second");
    EXPECT_EQ(contentOf(folder / reportName(3)), "third");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{reportName(1), reportName(2), reportName(3)}))
        << "the temporary file is gone";
}

TEST(FilePublishing, WithNoNameFreeNothingIsPublishedAndTheTemporaryFileGoes)
{
    TemporaryFolder folder;
    writeFile(folder / reportName(1), "first");
    const fs::path temporary = temporaryNameIn(folder.path(), "report");
    writeFile(temporary, "new");
    // The last argument is the highest number to try. With 1 as the limit and number 1 taken no
    // name is left, and the result is empty.
    EXPECT_FALSE(publishWithoutReplacing(temporary, reportName, 1));
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{reportName(1)});
    EXPECT_EQ(contentOf(folder / reportName(1)), "first");
}

TEST(FilePublishing, TwoFilesThatBelongTogetherShareTheFirstNumberFreeForBoth)
{
    TemporaryFolder folder;
    const auto sessions = [](int n) { return numberedFileName("Quorbel sessions", "2026-12-24", n, "csv"); };
    const auto questions = [](int n) { return numberedFileName("Quorbel questions", "2026-12-24", n, "csv"); };
    // Number 1 is taken for the sessions only, number 2 for the questions only.
    writeFile(folder / sessions(1), "old sessions");
    writeFile(folder / questions(2), "old questions");
    const fs::path first = temporaryNameIn(folder.path(), "sessions");
    const fs::path second = temporaryNameIn(folder.path(), "questions");
    writeFile(first, "s");
    writeFile(second, "q");
    // A number counts as free when both names are: 1 fails on the sessions and 2 on the questions,
    // so both files get 3, although questions 1 and sessions 2 were free by themselves.
    const auto published = publishPairWithoutReplacing(first, sessions, second, questions);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->first, folder / sessions(3));
    EXPECT_EQ(published->second, folder / questions(3));
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{questions(2), questions(3), sessions(1), sessions(3)}));
    EXPECT_EQ(contentOf(folder / sessions(1)), "old sessions");
    EXPECT_EQ(contentOf(folder / questions(2)), "old questions");
}

TEST(FilePublishing, AWholePdfBeginsWithItsMarkAndEndsWithItsEnd)
{
    TemporaryFolder folder;
    struct Case {
        std::string content;
        bool whole;
    };
    // In turn: whole; whole, but long and with no line break after the end mark; cut off before
    // the end mark; empty; and an end mark without the opening one.
    const std::vector<Case> cases{{"%PDF-1.4\n...\n%%EOF\n", true},
                                  {"%PDF-1.4\n" + std::string(5000, 'x') + "\n%%EOF", true},
                                  {"%PDF-1.4\n" + std::string(5000, 'x'), false},
                                  {"", false},
                                  {"hello %%EOF", false}};
    for (const Case& c : cases) {
        writeFile(folder / "file.pdf", c.content);
        EXPECT_EQ(isWholePdf(folder / "file.pdf"), c.whole) << c.content.substr(0, 20);
    }
    // A file that doesn't exist counts as not whole, and asking about it must not throw.
    EXPECT_FALSE(isWholePdf(folder / "none.pdf"));
}

} // namespace
} // namespace quorbel::progress
