#pragma once

#include "settings/ProgramDirectory.h"

#include <filesystem>
#include <functional>
#include <string>

namespace quorbel {

class IClock;
class IDialogs;
class IFeedbackSounds;
class IRandomSource;
struct SessionState;

// What the program makes once, at its start, and hands to the code behind every window.
struct ProgramServices {
    SessionState& state;
    IRandomSource& random;
    IFeedbackSounds& sounds;
    IDialogs& dialogs;
    IClock& clock;
    // Where the settings file is read and saved, asked anew before each use.
    std::function<SettingsFileLocation()> settingsFile;
    // The folder of the running program, without a trailing separator: set by the start form as it loads.
    std::string& programDirectory;
    // The running program's own file.
    std::filesystem::path executable;
};

} // namespace quorbel
