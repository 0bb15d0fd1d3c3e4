/*
 * Finds the user's configuration and data folders and reads the user's account. An XDG variable is
 * tried first, then a subfolder of the home folder, which comes from HOME or else from the
 * password database. An empty path means that nothing was found; it is handed on unchanged through
 * each step, so callers must test for it.
 */
#include "settings/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace quorbel {

namespace {

std::optional<std::filesystem::path> absolutePath(const std::optional<std::string>& text)
{
    // An empty string is not an absolute path either, so a variable set to nothing counts as
    // unset.
    if (!text || !std::filesystem::path(*text).is_absolute())
        return std::nullopt;
    return std::filesystem::path(*text);
}

// The XDG variable's folder when it is an absolute path, else the home folder's subfolder; empty without either.
std::filesystem::path baseFolder(const UserEnvironment& user, const char* variable,
                                 const std::filesystem::path& belowHome)
{
    if (const auto folder = absolutePath(user.environment(variable)))
        return *folder;
    const std::filesystem::path home = homeFolder(user);
    // Joining to an empty home would give the relative path ".config", which depends on the
    // working directory.
    if (home.empty())
        return {};
    return home / belowHome;
}

std::filesystem::path programFolderIn(const std::filesystem::path& folder)
{
    if (folder.empty())
        return {};
    return folder / programFolderName;
}

} // namespace

std::optional<std::string> systemEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    // Copied, since a later change to the environment may invalidate the pointer from getenv.
    return std::string(value);
}

AccountEntry userAccount()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion. From 4096 bytes the loop below doubles at most
    // eight times, ending at 1 MiB.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    // A large entry (a long list of fields from a directory service) asks for a larger buffer.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr)
        return {};
    // The entry's fields point into the local buffer, so they must be copied before returning; a
    // null field becomes empty.
    const auto text = [](const char* field) { return field != nullptr ? std::string(field) : std::string(); };
    return {text(found->pw_name), text(found->pw_gecos), text(found->pw_dir)};
}

std::optional<std::string> accountHomeFolder()
{
    AccountEntry account = userAccount();
    if (account.home.empty())
        return std::nullopt;
    return std::move(account.home);
}

std::string childNameOfAccount(const AccountEntry& account)
{
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return std::string();
        // For "  Kim " the first kept index is 2 and the last 4, so 4 - 2 + 1 = 3 characters stay.
        return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    };
    const std::string_view gecos = account.gecos;
    // Without a comma, find gives npos and substr keeps the whole field; "Kim,Room 4" gives "Kim",
    // while ",Room 4" falls back to the login.
    std::string name = trimmed(gecos.substr(0, gecos.find(',')));
    return name.empty() ? trimmed(account.login) : name;
}

std::filesystem::path homeFolder(const UserEnvironment& user)
{
    // The account is looked up only when HOME gives no absolute path.
    if (const auto home = absolutePath(user.environment("HOME")))
        return *home;
    if (const auto home = absolutePath(user.accountHome()))
        return *home;
    return {};
}

std::filesystem::path userConfigFolder(const UserEnvironment& user)
{
    return baseFolder(user, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path userDataFolder(const UserEnvironment& user)
{
    return baseFolder(user, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path programConfigFolder(const UserEnvironment& user)
{
    return programFolderIn(userConfigFolder(user));
}

std::filesystem::path programDataFolder(const UserEnvironment& user)
{
    return programFolderIn(userDataFolder(user));
}

} // namespace quorbel
