#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// Where the settings file lives: beside the program when its directory can be written, in the
// user's configuration directory when it cannot (a program installed for all users).
std::filesystem::path settingsFilePath(std::string_view programDirectory,
                                       const std::filesystem::path& userConfigDirectory);

// True when a file can be created in the directory.
bool isWritableDirectory(const std::filesystem::path& directory);

} // namespace quorbel
