#pragma once

#include "core/UserText.h"
#include "session/SessionProblems.h"
#include "settings/ProgramDirectory.h"

#include <optional>
#include <string>

namespace quorbel {

// What the user is told as a session starts on other numbers than the settings file holds: the file could not be
// read and the defaults could not be saved in its place, or its range leaves Division nothing to divide by.
// Nothing when the session runs on the file's numbers, or on defaults that replaced it. The text names the file
// in the file system's encoding and the system's reason in the locale's.
std::optional<UserText> sessionStartWarningText(const SessionStart& start, const SettingsFileLocation& settingsFile);

// The same in English.
std::optional<std::string> sessionStartWarning(const SessionStart& start, const SettingsFileLocation& settingsFile);

} // namespace quorbel
