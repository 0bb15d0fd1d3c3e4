#pragma once

#include "settings/ProgramDirectory.h"

namespace quorbel {

class IDialogs;
struct SessionState;

// RE-INITIAL: asks the largest number, the smallest number and the problems per session in three input boxes,
// keeps the problems per session in the state and saves all three in the settings file. When the file cannot be
// written the user is told where and why.
void askSessionSettings(IDialogs& dialogs, SessionState& state, const SettingsFileLocation& settingsFile);

} // namespace quorbel
