#pragma once

#include <filesystem>
#include <string>

namespace quorbel {

// The directory of the running executable, without a trailing separator.
std::string currentProgramDirectory();

// The settings file of this program: beside it, or in the user's configuration folder when the
// program's folder cannot be written.
std::filesystem::path currentSettingsFile(const std::string& programDirectory);

} // namespace quorbel
