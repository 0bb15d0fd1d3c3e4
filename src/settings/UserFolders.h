#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// The name of the program's own folder in the user's configuration and data folders.
inline constexpr std::string_view programFolderName = "Quorbel";

// Reads an environment variable; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> systemEnvironment(const char* name);

// The home folder the user's account names (the password database, looked up by the real user id); none when the
// account names none or cannot be read.
using AccountHomeLookup = std::function<std::optional<std::string>()>;

std::optional<std::string> accountHomeFolder();

// What the password database says of the user's account (looked up by the real user id): its login, its GECOS
// field (the full name, then other comma-separated fields such as a room and telephone numbers) and its home. Each
// is empty when the account gives none; all are when the account cannot be read.
struct AccountEntry {
    std::string login;
    std::string gecos;
    std::string home;
};
AccountEntry userAccount();

// The name a child's history is given at first: the account's full name (its GECOS field before the first comma, as
// `finger` and the desktops show it), else its login, without the spaces around it; empty when the account gives
// neither.
std::string childNameOfAccount(const AccountEntry& account);

// Where the user's own folders are looked up: the environment, and the account for a home that it does not give.
struct UserEnvironment {
    EnvironmentLookup environment = systemEnvironment;
    AccountHomeLookup accountHome = accountHomeFolder;
};

// The user's home folder: HOME, or, when HOME is unset, empty or not an absolute path (a session started without
// it: a service, `env -i`, some sandboxes), the one the user's account names. Empty when neither gives an absolute
// path.
std::filesystem::path homeFolder(const UserEnvironment& user = {});

// The folder for the user's configuration: $XDG_CONFIG_HOME, or ~/.config when that is unset, empty or not an
// absolute path. Empty when there is no home folder either.
std::filesystem::path userConfigFolder(const UserEnvironment& user = {});

// The folder for the user's data: $XDG_DATA_HOME, or ~/.local/share, on the same terms.
std::filesystem::path userDataFolder(const UserEnvironment& user = {});

// The program's own folder in each of them (…/Quorbel); empty when there is none.
std::filesystem::path programConfigFolder(const UserEnvironment& user = {});
std::filesystem::path programDataFolder(const UserEnvironment& user = {});

} // namespace quorbel
