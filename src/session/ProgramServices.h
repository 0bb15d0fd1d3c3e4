#pragma once

#include "session/ISessionPractice.h"
#include "session/NullSessionRecorder.h"
#include "settings/ProgramDirectory.h"

#include <functional>

namespace quorbel {

class IClock;
class IDialogs;
class IFeedbackSounds;
class IRandomSource;
class ISessionRecorder;
struct SessionState;

// What the program makes once, at its start, and hands as a whole to the code behind every window. The interfaces
// are only named here: the code that uses one includes it (the dialogs from forms, the sounds from sound).
struct ProgramServices {
    SessionState& state;
    IRandomSource& random;
    IFeedbackSounds& sounds;
    IDialogs& dialogs;
    IClock& clock;
    // Where the settings file is read and saved, asked anew before each use.
    std::function<SettingsFileLocation()> settingsFile = {};
    ISessionRecorder& recorder = NullSessionRecorder::instance();
    // The facts to practise, read before a session and mixed into its problems as it starts.
    ISessionPractice& practice = NoSessionPractice::instance();
};

} // namespace quorbel
