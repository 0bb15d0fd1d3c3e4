#pragma once

#include "core/IRandomSource.h"
#include "session/IClock.h"
#include "session/SessionState.h"
#include "settings/SettingsFile.h"

#include <filesystem>

namespace quorbel {

// Builds a new session: reads the settings file, reseeds the random source, starts the session's counters
// afresh and fills the whole pool from the operations in the state. Tells how reading the settings file went.
LoadedSettings generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile);
// The same from settings already read, so that the reading (which may write the file) can run where a slow disk
// keeps no window waiting.
void generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded);

// Starts a session: generateProblems, then the session's start time, taken once the problems are ready so that
// building them does not count.
LoadedSettings startSession(SessionState& state, IRandomSource& random, IClock& clock,
                            const SettingsFileLocation& settingsFile);
void startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded);

} // namespace quorbel
