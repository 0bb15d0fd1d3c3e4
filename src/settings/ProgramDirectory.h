#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace quorbel {

// The platform's path separator: "/" here, "\" on Windows.
inline constexpr char pathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// The settings file's name: three letters, no dot.
inline constexpr std::string_view settingsFileName = "ini";

// The directory that holds the executable, without a trailing separator. A program in the
// root directory gets an empty text on Unix ("/" removed) and "C:" on Windows.
std::string programDirectoryOf(const std::filesystem::path& executable);

// directory + separator + name.
std::filesystem::path joinPath(std::string_view directory, std::string_view name);

// Where the settings file is read from and where it is saved; the same file unless the program's folder cannot
// be written.
struct SettingsFileLocation {
    std::filesystem::path readFrom;
    std::filesystem::path saveTo;

    // One file, read and saved in place.
    SettingsFileLocation(std::filesystem::path file) : readFrom(file), saveTo(std::move(file)) {}
    SettingsFileLocation(std::filesystem::path read, std::filesystem::path save)
        : readFrom(std::move(read)), saveTo(std::move(save))
    {
    }

    friend bool operator==(const SettingsFileLocation&, const SettingsFileLocation&) = default;
};

// Where the settings file lives. A file in the user's configuration folder comes first: it is the one a program
// installed for all users saved. Otherwise the file beside the program, which is also saved there when the
// program's folder can be written; when it cannot, it is still read (an administrator may have put it there) and
// saves go to the user's configuration folder. Without a user's folder (no home folder at all) the file beside the
// program is both read and saved, and a save that cannot be made there says why. Ask again before each use: a save
// can move the file.
SettingsFileLocation settingsFileLocation(std::string_view programDirectory,
                                          const std::filesystem::path& userConfigDirectory);

// True when files can be created in the directory, asked of the file system without creating one.
bool isWritableDirectory(const std::filesystem::path& directory);

} // namespace quorbel
