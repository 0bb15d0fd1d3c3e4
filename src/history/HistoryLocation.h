#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorbel::history {

// Reads an environment variable; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> systemEnvironment(const char* name);

// The user's history: `$XDG_DATA_HOME/Quorbel/history.sqlite`, or `~/.local/share/Quorbel/history.sqlite` when
// XDG_DATA_HOME is unset, empty or not an absolute path. Empty when neither it nor HOME gives a folder.
std::filesystem::path historyFileLocation(const EnvironmentLookup& environment = systemEnvironment);

} // namespace quorbel::history
