#pragma once

#include "core/IRandomSource.h"
#include "engine/WordProblemLanguage.h"
#include "session/IClock.h"
#include "session/ISessionPractice.h"
#include "session/SessionState.h"
#include "settings/SettingsFile.h"

#include <filesystem>

namespace quorbel {

// How a session's start went with the settings file.
struct SessionStart {
    // What reading the file gave, and whether it had to be replaced.
    LoadedSettings settings;
    // What the problems were built from: the file's values, unless noDivisorInRange.
    SessionSettings used;
    // Division is ticked but the file's range is 0 alone, which has no divisor: the session uses the range 1 to 9
    // with the file's number of problems, and the file is left as it is. The user must be told.
    bool noDivisorInRange = false;
};

// Builds a new session: reads the settings file, reseeds the random source, starts the session's counters
// afresh and fills the whole pool from the operations in the state, its word problems in the language the
// system's language settings ask for (systemWordProblemLanguage: English under an English or C locale).
SessionStart generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile);
// The same from settings already read, so that the reading (which may write the file) can run where a slow disk
// keeps no window waiting.
SessionStart generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded);
// The same in the language given.
SessionStart generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded,
                              const WordProblemLanguage& language);

// Starts a session: generateProblems, then the session's start time, taken once the problems are ready so that
// building them does not count.
SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock,
                          const SettingsFileLocation& settingsFile);
SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded);
// The same with practice: the facts it has read mixed into the problems just built, before the start time is taken.
SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded,
                          ISessionPractice& practice);

} // namespace quorbel
