#pragma once

#include "settings/UserFolders.h"

#include <filesystem>

namespace quorbel::history {

// The user's history: `$XDG_DATA_HOME/Quorbel/history.sqlite`, or `~/.local/share/Quorbel/history.sqlite` when
// XDG_DATA_HOME is unset, empty or not an absolute path (the home folder from HOME, else from the user's account).
// Empty when there is no home folder at all.
std::filesystem::path historyFileLocation(const UserEnvironment& user = {});

} // namespace quorbel::history
