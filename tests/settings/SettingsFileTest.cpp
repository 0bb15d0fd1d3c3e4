/*
 * Checks reading, saving and defaulting of the settings file, which holds three whole numbers: the
 * two ends of the operand range and the problem count. The tests work on real files in a temporary
 * folder that the fixture owns. Reading alone never changes the file in these tests, whereas
 * loading an absent or unusable one yields 1,9,50 and tries to save that. Two tables of file
 * contents, one usable and one not, drive the parameterized tests; the remaining tests cover the
 * read limit, separate places for reading and saving, and saves that fail.
 */
#include "settings/SettingsFile.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorbel {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using testing::writeFile;

class SettingsFileTest : public ::testing::Test {
protected:
    void write(const std::string& content) { writeFile(file_, content); }
    std::string content() const { return contentOf(file_); }

    // Every file in the folder: a save must leave no temporary file behind.
    std::size_t filesInFolder() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator{}));
    }

    testing::TemporaryFolder folder_;
    // Must stay below folder_, since members are initialized in the order of declaration and this
    // path is built from it. It is a path and no more: the file exists once a test writes or saves
    // it.
    fs::path file_ = folder_ / "ini";
};

TEST_F(SettingsFileTest, SaveWritesOneLineEndedByCarriageReturnAndLineFeed)
{
    const std::pair<SessionSettings, const char*> cases[] = {
        {{2, 999, 50}, "2,999,50\r\n"},
        {{1, 9, 50}, "1,9,50\r\n"},
        {{-7, -2, 0}, "-7,-2,0\r\n"},
    };
    for (const auto& [settings, expected] : cases) {
        ASSERT_TRUE(saveSessionSettings(file_, settings));
        EXPECT_EQ(content(), expected);
        EXPECT_EQ(filesInFolder(), 1u);
    }
}

TEST_F(SettingsFileTest, SaveReplacesTheWholeOldContent)
{
    // The old content is longer than the new line, so a save that overwrote from the start without
    // cutting the rest off would leave a tail and fail.
    write("12345,67890,11111\r\nleft over from an older file\r\n");
    ASSERT_TRUE(saveSessionSettings(file_, {3, 4, 5}));
    EXPECT_EQ(content(), "3,4,5\r\n");
}

TEST_F(SettingsFileTest, AMissingFileIsCreatedWithTheDefaults)
{
    // The plain read comes before the load: it has to report nothing and create nothing, which
    // could not be seen once the load had made the file.
    EXPECT_EQ(readSessionSettings(file_), std::nullopt);
    EXPECT_FALSE(fs::exists(file_));
    const LoadedSettings loaded = loadSessionSettings(file_);
    EXPECT_EQ(loaded.values, (SessionSettings{1, 9, 50}));
    EXPECT_TRUE(loaded.replacedByDefaults);
    EXPECT_FALSE(loaded.defaultsNotSaved);
    EXPECT_EQ(content(), "1,9,50\r\n");
}

struct ReadCase {
    const char* name;
    const char* fileContent;
    SessionSettings expected;
};

// GoogleTest finds this by its name and the argument's type, and then prints a failing case by
// name instead of as raw bytes or pointers.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class UsableFileTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UsableFileTest, IsReadAsItStandsAndLeftUnchanged)
{
    write(GetParam().fileContent);
    const LoadedSettings loaded = loadSessionSettings(file_);
    EXPECT_EQ(loaded.values, GetParam().expected);
    EXPECT_FALSE(loaded.replacedByDefaults);
    EXPECT_EQ(content(), GetParam().fileContent);
    EXPECT_EQ(readSessionSettings(file_), GetParam().expected);
}

// The bound on operands comes from their product: 46340 * 46340 is 2147395600 and fits 32 bits,
// 46341 * 46341 is 2147488281 and does not. A reversed range and an odd problem count are kept as
// they stand. The byte-order mark is a literal of its own where a digit follows, or the escape
// would take the 5 in.
const ReadCase usableFiles[] = {
    {"AsWritten", "5,12,10\r\n", {5, 12, 10}},
    {"NoLineEnd", "5,12,10", {5, 12, 10}},
    {"LineFeedOnly", "5,12,10\n", {5, 12, 10}},
    {"BlanksBeforeValues", "  5, 12,\t10\r\n", {5, 12, 10}},
    {"BlanksAfterValues", "5 ,12 ,10 \r\n", {5, 12, 10}},
    {"ValuesOnSeparateLines", "5\r\n12\r\n10\r\n", {5, 12, 10}},
    {"MoreThanThreeValues", "5,12,10,77\r\nextra\r\n", {5, 12, 10}},
    {"ReversedRange", "10,5,7\r\n", {10, 5, 7}},
    {"NegativeRange", "-9,-2,5\r\n", {-9, -2, 5}},
    {"ReversedRangeOfOne", "1,0,50\r\n", {1, 0, 50}},
    {"LargestSafeOperands", "46000,46340,50\r\n", {46000, 46340, 50}},
    {"LargestSafeNegativeOperands", "-46340,-46000,50\r\n", {-46340, -46000, 50}},
    {"ProblemCountOutOfRangeIsKept", "2,9,99\r\n", {2, 9, 99}},
    {"ZeroProblemsIsKept", "2,9,0\r\n", {2, 9, 0}},
    {"PlusSign", "+3,+8,+20\r\n", {3, 8, 20}},
    // As some editors save a UTF-8 file.
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "5,12,10\r\n",
     {5, 12, 10}},
    {"ByteOrderMarkThenBlanks", "\xEF\xBB\xBF  5,12,10\r\n", {5, 12, 10}},
    // Only a division needs an operand other than 0, and the generator sees to that.
    {"ZeroSmallest", "0,9,20\r\n", {0, 9, 20}},
    {"RangeAcrossZero", "-5,5,20\r\n", {-5, 5, 20}},
    {"OnlyZero", "0,0,20\r\n", {0, 0, 20}},
    {"ReversedRangeAcrossZero", "1,-1,50\r\n", {1, -1, 50}},
    {"ReversedRangeEndingAtZero", "0,-5,50\r\n", {0, -5, 50}},
    {"WidestRangeAcrossZero", "-46340,46340,50\r\n", {-46340, 46340, 50}},
};

// The case's name becomes part of the test's name, so it must be unique in its table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, UsableFileTest, ::testing::ValuesIn(usableFiles),
                         [](const auto& row) { return row.param.name; });

class UnusableFileTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UnusableFileTest, IsReplacedByTheDefaults)
{
    // The read has to come first, because the load writes the defaults over the content that the
    // read is checked against.
    write(GetParam().fileContent);
    // Only looked at, it is none and stays as it was.
    EXPECT_EQ(readSessionSettings(file_), std::nullopt);
    EXPECT_EQ(content(), GetParam().fileContent);
    const LoadedSettings loaded = loadSessionSettings(file_);
    EXPECT_EQ(loaded.values, (SessionSettings{1, 9, 50}));
    EXPECT_TRUE(loaded.replacedByDefaults);
    EXPECT_EQ(content(), "1,9,50\r\n");
}

// The expected settings are left empty as the test does not look at them; the defaults are what it
// compares with. "2,46341,50" fails on its larger end alone, since that operand may be multiplied
// by itself. An empty first line is refused, although values on separate lines are read.
const ReadCase unusableFiles[] = {
    {"Empty", "", {}},
    {"TwoValues", "4,20\r\n", {}},
    {"AWord", "two,9,50\r\n", {}},
    {"AWordForTheProblemCount", "2,9,many\r\n", {}},
    {"EmptyValue", "2,,50\r\n", {}},
    {"Decimal", "4.5,9,50\r\n", {}},
    {"TwoSigns", "+-5,9,50\r\n", {}},
    {"NumberFollowedByText", "4x,9,50\r\n", {}},
    {"BeyondThirtyTwoBits", "99999999999,9,50\r\n", {}},
    {"ProductCouldOverflow", "2,46341,50\r\n", {}},
    {"NegativeProductCouldOverflow", "-46341,-2,50\r\n", {}},
    {"EmptyFirstLine", "\r\n5,12,10\r\n", {}},
    {"ProductCouldOverflowAcrossZero", "-46341,5,50\r\n", {}},
    // Only one byte-order mark, and only before the first value.
    {"TwoByteOrderMarks",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "5,12,10\r\n",
     {}},
    {"ByteOrderMarkBeforeTheSecondValue",
     "5,\xEF\xBB\xBF"
     "12,10\r\n",
     {}},
    {"Utf16ByteOrderMark",
     "\xFF\xFE"
     "5,12,10\r\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, UnusableFileTest, ::testing::ValuesIn(unusableFiles),
                         [](const auto& row) { return row.param.name; });

// The reader takes at most 64 KiB; a value that runs past that is never cut into a different number.
TEST_F(SettingsFileTest, AFirstLineLongerThanTheReadLimitIsUnreadable)
{
    // The limit is 65536 bytes and the values take 7. With 65529 blanks in front they end exactly
    // at the limit; with 65530 the last digit falls outside, and "5,12,1" would pass for a problem
    // count of 1 if the cut went unnoticed.
    constexpr std::size_t limit = 64 * 1024;
    const std::string values = "5,12,10";
    const struct {
        std::string content;
        SessionSettings expected;
        bool replaced;
    } cases[] = {
        {std::string(limit - values.size(), ' ') + values, {5, 12, 10}, false},   // ends at the limit
        {std::string(limit - values.size() + 1, ' ') + values, {1, 9, 50}, true}, // "5,12,1" at the limit
        {std::string(65530, ' ') + values + "\r\n", {1, 9, 50}, true},
        {values + "\r\n" + std::string(70000, 'x') + "\r\n", {5, 12, 10}, false}, // long lines after the first
    };
    for (const auto& c : cases) {
        write(c.content);
        const LoadedSettings loaded = loadSessionSettings(file_);
        EXPECT_EQ(loaded.values, c.expected) << c.content.size();
        EXPECT_EQ(loaded.replacedByDefaults, c.replaced) << c.content.size();
    }
}

TEST_F(SettingsFileTest, AFileReadFromOnePlaceIsReplacedInTheOther)
{
    // The program's folder cannot be written: its file is read where it is, and saves go elsewhere.
    const fs::path userFile = folder_ / "user-ini";
    write("5,12,10\r\n");
    // The first path is read and the second is saved to. A usable file causes no save, so the
    // second one must not appear.
    EXPECT_EQ(loadSessionSettings({file_, userFile}).values, (SessionSettings{5, 12, 10}));
    EXPECT_FALSE(fs::exists(userFile));

    // Now the file read is unusable. The defaults go to the second path and the first file keeps
    // its two values, as it must where the program may not write.
    write("4,20\r\n");
    const LoadedSettings loaded = loadSessionSettings({file_, userFile});
    EXPECT_EQ(loaded.values, (SessionSettings{1, 9, 50}));
    EXPECT_EQ(content(), "4,20\r\n");
    EXPECT_EQ(testing::contentOf(userFile), "1,9,50\r\n");
}

TEST_F(SettingsFileTest, ASaveMakesTheFoldersItSavesIn)
{
    // Neither "config" nor "Quorbel" exists yet, so the save has to make more than one level.
    const fs::path deep = folder_ / "config" / "Quorbel" / "ini";
    ASSERT_TRUE(saveSessionSettings(deep, {2, 9, 50}));
    EXPECT_EQ(contentOf(deep), "2,9,50\r\n");
}

TEST_F(SettingsFileTest, ASaveThatCannotBeWrittenReportsWhyAndKeepsTheOldFile)
{
    // A file where a folder should be: its folder cannot be made, nor a file put in it.
    write("5,12,10\r\n");
    // The two paths fail at different steps. In the first, the parent is the settings file itself,
    // so there is no missing folder to name; in the second, "Quorbel" would have to be made
    // beneath a file, and the reason names that folder.
    const struct {
        fs::path saveTo;
        std::string reason;
    } cases[] = {
        {file_ / "ini", std::make_error_code(std::errc::not_a_directory).message()},
        {file_ / "Quorbel" / "ini", std::make_error_code(std::errc::not_a_directory).message() + ": the folder " +
                                        (file_ / "Quorbel").string() + " could not be made"},
    };
    for (const auto& c : cases) {
        const SaveOutcome saved = saveSessionSettings(c.saveTo, {2, 9, 50});
        EXPECT_FALSE(saved) << c.saveTo;
        EXPECT_EQ(saved.reason(), c.reason);
    }
    EXPECT_EQ(content(), "5,12,10\r\n");

    // The settings file's name is taken by a folder: the rename cannot replace it.
    fs::remove(file_);
    fs::create_directory(file_);
    // The folder inside keeps the target from being empty, and its survival shows that the save
    // did not clear the way by deleting what was there.
    fs::create_directory(file_ / "kept");
    EXPECT_FALSE(saveSessionSettings(file_, {2, 9, 50}));
    EXPECT_TRUE(fs::is_directory(file_ / "kept"));
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary file is left behind";
}

TEST_F(SettingsFileTest, DefaultsThatCannotBeSavedAreStillUsed)
{
    // Makes file_ an ordinary file, so that the path beneath it cannot be saved to. The load reads
    // from a path that does not exist, needs the defaults and then fails to store them: both flags
    // are set and the values are still usable.
    write("");
    const LoadedSettings loaded = loadSessionSettings({folder_ / "missing", file_ / "ini"});
    EXPECT_EQ(loaded.values, (SessionSettings{1, 9, 50}));
    EXPECT_TRUE(loaded.replacedByDefaults);
    EXPECT_TRUE(loaded.defaultsNotSaved);
    EXPECT_EQ(loaded.saveFailure, std::make_error_code(std::errc::not_a_directory).message());
}

TEST(SettingsText, FormatAndParseAgree)
{
    // The second case has negative ends with the smallest operand at the bound, so signs and
    // limits must survive the way out and back.
    for (const SessionSettings s : {SessionSettings{2, 999, 50}, SessionSettings{-46340, -1, 1}}) {
        EXPECT_EQ(parseSettingsText(formatSettingsLine(s)), s);
    }
}

} // namespace
} // namespace quorbel
