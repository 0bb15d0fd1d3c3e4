#include "settings/ProgramDirectory.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorbel {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDirectory, IsTheExecutablesFolderWithoutATrailingSeparator)
{
    EXPECT_EQ(programDirectoryOf("/opt/quorbel/bin/quorbel"), "/opt/quorbel/bin");
    EXPECT_EQ(programDirectoryOf("/home/kim/games/quorbel"), "/home/kim/games");
    EXPECT_EQ(programDirectoryOf("/home/kim/my games/quorbel"), "/home/kim/my games");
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

// Where a process set up by `become` (another user, a mount table of its own) finds the settings file, asked in a
// child process so that the test keeps its own rights; nothing when the child could not be set up so.
std::optional<SettingsFileLocation> locationSeenBy(const std::function<bool()>& become, const std::string& program,
                                                   const fs::path& config)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (!become())
            ::_exit(2);
        const SettingsFileLocation location = settingsFileLocation(program, config);
        const std::string text = location.readFrom.string() + '\n' + location.saveTo.string();
        const bool written = ::write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto end = text.find('\n');
    return SettingsFileLocation(text.substr(0, end), text.substr(end + 1));
}

// Root may write into any folder, so a test run as root asks as the unprivileged user nobody.
bool becomeAnOrdinaryUser()
{
    constexpr uid_t nobody = 65534;
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0);
}

// The folder mounted read-only, in a mount table of the child's own (a user namespace too when not root).
bool mountReadOnly(const fs::path& folder)
{
    const int namespaces = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
    return ::unshare(namespaces) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST_F(SettingsLocationTest, AProgramFolderOnlyItsOwnerMayWriteIsReadAndTheUsersFolderSaved)
{
    // As installed for all users: the folder is read-only to the user who runs the program.
    const fs::path program = root_ / "program";
    const fs::path home = root_ / "home";
    fs::create_directories(home);
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(home, fs::perms::all);
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path config = home / "Quorbel";
    const auto seen = locationSeenBy(becomeAnOrdinaryUser, program.string(), config);
    ASSERT_TRUE(seen) << "could not ask as an ordinary user";
    EXPECT_EQ(*seen, SettingsFileLocation(joinPath(program.string(), "ini"), config / "ini"));
}

TEST_F(SettingsLocationTest, AProgramFolderOnAReadOnlyMountIsReadAndTheUsersFolderSaved)
{
    // A read-only file system refuses root too.
    const fs::path program = root_ / "program";
    const fs::path config = root_ / "config" / "Quorbel";
    const auto seen = locationSeenBy([&] { return mountReadOnly(program); }, program.string(), config);
    if (!seen)
        GTEST_SKIP() << "no mount table of its own for the test (needs root or user namespaces)";
    EXPECT_EQ(*seen, SettingsFileLocation(joinPath(program.string(), "ini"), config / "ini"));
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
