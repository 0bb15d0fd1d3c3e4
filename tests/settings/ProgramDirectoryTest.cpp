#include "settings/ProgramDirectory.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorbel {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDirectory, IsTheExecutablesFolderWithoutATrailingSeparator)
{
    EXPECT_EQ(programDirectoryOf("/opt/quorbel/bin/quorbel"), "/opt/quorbel/bin");
    EXPECT_EQ(programDirectoryOf("/home/kim/games/quorbel"), "/home/kim/games");
    // A program in the root directory: the lone separator is removed, so the file lands at "/ini".
    EXPECT_EQ(programDirectoryOf("/quorbel"), "");
    EXPECT_EQ(joinPath(programDirectoryOf("/quorbel"), settingsFileName), fs::path("/ini"));
}

TEST(ProgramDirectory, JoinPutsOneSeparatorBetween)
{
    EXPECT_EQ(joinPath("/opt/quorbel/bin", "ini"), fs::path("/opt/quorbel/bin/ini"));
    EXPECT_EQ(joinPath("relative", "ini"), fs::path("relative/ini"));
}

class SettingsLocationTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root_ / "program"); }
    testing::TemporaryFolder folder_;
    fs::path root_ = folder_.path();
};

TEST_F(SettingsLocationTest, AWritableProgramFolderKeepsTheFileBesideTheProgram)
{
    const auto program = (root_ / "program").string();
    EXPECT_EQ(settingsFileLocation(program, root_ / "config"), SettingsFileLocation(joinPath(program, "ini")));
    EXPECT_FALSE(fs::exists(root_ / "config"));
}

TEST_F(SettingsLocationTest, AProgramFolderThatCannotBeWrittenIsReadAndTheUsersFolderSaved)
{
    // A folder that does not exist cannot be written, for root too.
    const auto program = (root_ / "not there").string();
    const fs::path config = root_ / "config" / "Quorbel";
    EXPECT_EQ(settingsFileLocation(program, config), SettingsFileLocation(joinPath(program, "ini"), config / "ini"));
    EXPECT_FALSE(fs::exists(root_ / "config")) << "the first save makes the folder, and says why when it cannot";
}

TEST_F(SettingsLocationTest, AFileInTheUsersFolderComesFirst)
{
    const fs::path config = root_ / "config";
    fs::create_directories(config);
    testing::writeFile(config / "ini", "2,9,50\r\n");
    for (const fs::path& program : {root_ / "program", root_ / "not there"})
        EXPECT_EQ(settingsFileLocation(program.string(), config), SettingsFileLocation(config / "ini")) << program;
}

TEST_F(SettingsLocationTest, WritabilityIsAskedWithoutCreatingFiles)
{
    ASSERT_TRUE(isWritableDirectory(root_ / "program"));
    EXPECT_TRUE(fs::is_empty(root_ / "program"));
    EXPECT_FALSE(isWritableDirectory(root_ / "not there"));
}

} // namespace
} // namespace quorbel
