#include "progress/logic/FilePublishing.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

TEST(FilePublishing, TheNthFileOfAKindOnADayIsNamedByItsNumber)
{
    EXPECT_EQ(numberedFileName("Quorbel progress report", "2026-12-24", 3, "pdf"),
              "Quorbel progress report 2026-12-24 3.pdf");
}

TEST(FilePublishing, AWholePdfBeginsWithItsMarkAndEndsWithItsEnd)
{
    TemporaryFolder folder;
    struct Case {
        std::string content;
        bool whole;
    };
    const std::vector<Case> cases{{"%PDF-1.4\n...\n%%EOF\n", true},
                                  {"%PDF-1.4\n" + std::string(5000, 'x') + "\n%%EOF", true},
                                  {"%PDF-1.4\n" + std::string(5000, 'x'), false},
                                  {"", false},
                                  {"hello %%EOF", false}};
    for (const Case& c : cases) {
        writeFile(folder / "file.pdf", c.content);
        EXPECT_EQ(isWholePdf(folder / "file.pdf"), c.whole) << c.content.substr(0, 20);
    }
    EXPECT_FALSE(isWholePdf(folder / "none.pdf"));
}

} // namespace
} // namespace quorbel::progress
