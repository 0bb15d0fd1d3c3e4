#pragma once

#include "settings/ProgramDirectory.h"

namespace quorbel {

class IDialogs;

// RE-INITIAL: asks the largest number, the smallest number and the problems per session in three input boxes and
// saves all three in the settings file, from which the next session is built. When the file cannot be written the
// user is told where and why.
void askSessionSettings(IDialogs& dialogs, const SettingsFileLocation& settingsFile);

} // namespace quorbel
