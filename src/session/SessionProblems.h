#pragma once

#include "core/IRandomSource.h"
#include "session/SessionState.h"
#include "settings/SettingsFile.h"

#include <filesystem>

namespace quorbel {

// Builds a new session: reads the settings file, reseeds the random source, starts the session's counters
// afresh and fills the whole pool from the operations in the state. Tells how reading the settings file went.
LoadedSettings generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile);

} // namespace quorbel
