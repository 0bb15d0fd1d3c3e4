/*
 * Checks how a user's home, configuration and data folders are chosen, and how a name is taken
 * from the user's account entry. The rules of choice run over tables of made-up sessions and
 * accounts, so those results do not depend on the machine. The tests that ask the system compare
 * its answers with the password database entry of the real user id. One of them forks, because it
 * has to change the process environment.
 */
#include "settings/UserFolders.h"
#include "settings/ProgramDirectory.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace quorbel {
namespace {

namespace fs = std::filesystem;

// A session's variables (unset when absent) and the home folder its user's account names.
struct Session {
    std::map<std::string, std::string> variables;
    std::optional<std::string> accountHome;

    // The returned functions hold a pointer to this Session and read it when called, so the
    // Session must outlive the UserEnvironment and stay where it is.
    UserEnvironment environment() const
    {
        return {.environment = [this](const char* name) -> std::optional<std::string> {
                    const auto found = variables.find(name);
                    // An absent variable gives nullopt, but one set to an empty string gives that
                    // string, so HomeUnset and HomeEmpty are different inputs.
                    if (found == variables.end())
                        return std::nullopt;
                    return found->second;
                },
                .accountHome = [this] { return accountHome; }};
    }
};

struct FoldersCase {
    const char* name;
    Session session;
    // The three expected paths are empty where no folder can be named.
    fs::path home;
    fs::path config;
    fs::path data;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in messages instead
// of its raw bytes.
void PrintTo(const FoldersCase& c, std::ostream* out)
{
    *out << c.name;
}

class UserFoldersTest : public ::testing::TestWithParam<FoldersCase> {};

TEST_P(UserFoldersTest, ComeFromTheEnvironmentElseTheAccount)
{
    const FoldersCase& row = GetParam();
    const UserEnvironment user = row.session.environment();
    EXPECT_EQ(homeFolder(user), row.home);
    EXPECT_EQ(userConfigFolder(user), row.config);
    EXPECT_EQ(userDataFolder(user), row.data);
    // An empty folder has to stay empty: appending to it would give the relative path "Quorbel",
    // which depends on the current directory.
    EXPECT_EQ(programConfigFolder(user), row.config.empty() ? fs::path() : row.config / "Quorbel");
    EXPECT_EQ(programDataFolder(user), row.data.empty() ? fs::path() : row.data / "Quorbel");
}

// Only absolute paths count, and each variable is judged by itself. In
// XdgFoldersEmptyOrRelativeAreIgnored the configuration variable is empty and the data variable is
// "data", so both folders come from /home/account instead.
const FoldersCase folderCases[] = {
    {"HomeSet", {{{"HOME", "/home/kim"}}, "/home/account"}, "/home/kim", "/home/kim/.config", "/home/kim/.local/share"},
    {"HomeUnset", {{}, "/home/account"}, "/home/account", "/home/account/.config", "/home/account/.local/share"},
    {"HomeEmpty",
     {{{"HOME", ""}}, "/home/account"},
     "/home/account",
     "/home/account/.config",
     "/home/account/.local/share"},
    {"HomeRelative",
     {{{"HOME", "kim"}}, "/home/account"},
     "/home/account",
     "/home/account/.config",
     "/home/account/.local/share"},
    {"NoHomeAnywhere", {{}, std::nullopt}, "", "", ""},
    {"AccountHomeEmpty", {{}, ""}, "", "", ""},
    {"AccountHomeRelative", {{}, "home/account"}, "", "", ""},
    {"XdgFoldersWin",
     {{{"HOME", "/home/kim"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}}, "/home/account"},
     "/home/kim",
     "/cfg",
     "/data"},
    {"XdgFoldersWithoutAnyHome",
     {{{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}}, std::nullopt},
     "",
     "/cfg",
     "/data"},
    {"XdgFoldersEmptyOrRelativeAreIgnored",
     {{{"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "data"}}, "/home/account"},
     "/home/account",
     "/home/account/.config",
     "/home/account/.local/share"},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sessions, UserFoldersTest, ::testing::ValuesIn(folderCases),
                         [](const auto& row) { return row.param.name; });

TEST(AccountHomeFolder, IsTheOneThePasswordDatabaseNamesForTheUser)
{
    const passwd* entry = ::getpwuid(::getuid());
    // A user id without an entry gives null, so the test has to stop here before entry is read.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(accountHomeFolder(), std::optional<std::string>(entry->pw_dir));
}

TEST(UserAccount, IsWhatThePasswordDatabaseSaysOfTheUser)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const AccountEntry account = userAccount();
    EXPECT_EQ(account.login, entry->pw_name);
    // A null gecos field is expected to come back as an empty string.
    EXPECT_EQ(account.gecos, entry->pw_gecos != nullptr ? entry->pw_gecos : "");
    EXPECT_EQ(account.home, entry->pw_dir);
}

struct ChildNameCase {
    const char* name;
    AccountEntry account;
    std::string childName;
};

class ChildNameOfAccount : public ::testing::TestWithParam<ChildNameCase> {};

TEST_P(ChildNameOfAccount, IsTheFullNameElseTheLogin)
{
    EXPECT_EQ(childNameOfAccount(GetParam().account), GetParam().childName);
}

// The name is the text before the first comma, with surrounding spaces and tabs removed; if
// nothing remains, the login is used. With ",Room 4" that text is empty, so "ann" is expected.
const ChildNameCase childNameCases[] = {
    {"FullName", {"ann", "Ann Lee", "/home/ann"}, "Ann Lee"},
    {"FullNameBeforeTheOtherFields", {"ann", "Ann Lee,Room 4,555-0101,,", "/home/ann"}, "Ann Lee"},
    {"OtherFieldsOnly", {"ann", ",Room 4,555-0101", "/home/ann"}, "ann"},
    {"SpacesAroundIt", {"ann", "  Ann Lee\t", "/home/ann"}, "Ann Lee"},
    {"NoFullName", {"ann", "", "/home/ann"}, "ann"},
    {"FullNameOfSpacesOnly", {"ann", "   ", "/home/ann"}, "ann"},
    {"Neither", {"", "", ""}, ""},
    {"NotAscii", {"zoe", "Zoë Müller", "/home/zoe"}, "Zoë Müller"},
};

INSTANTIATE_TEST_SUITE_P(Accounts, ChildNameOfAccount, ::testing::ValuesIn(childNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A process without HOME (a service, `env -i`) still finds its user's home folder: the real one, asked in a child
// that has removed HOME from its environment.
TEST(AccountHomeFolder, StandsInForAMissingHome)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const fs::path expected = fs::path(entry->pw_dir) / ".config" / "Quorbel";
    // Variables removed in the child stay set in the parent, so later tests keep their
    // environment.
    const pid_t child = ::fork();
    // The child answers through its exit code, 0 for a match, and leaves by _exit so that it
    // neither returns into the test runner nor flushes output buffers copied from the parent.
    if (child == 0) {
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::_exit(programConfigFolder() == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit, so a child ended by a signal fails
    // here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "expected " << expected;
}

TEST(SettingsLocationWithoutAUsersFolder, IsTheFileBesideTheProgramReadAndSaved)
{
    // Not a file relative to whatever folder the program was started in.
    EXPECT_EQ(settingsFileLocation("/opt/quorbel/bin", fs::path()), SettingsFileLocation("/opt/quorbel/bin/ini"));
}

} // namespace
} // namespace quorbel
