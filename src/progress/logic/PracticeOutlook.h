#pragma once

#include "facts/PracticeCandidate.h"
#include "facts/PracticePlan.h"
#include "facts/PracticeSetting.h"
#include "settings/SessionSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::progress {

// What the next session of the child's own history is planned from, as the child's program plans it: the facts of
// the history read by the reader the quiz reads them with, and the numbers of the settings file the quiz reads.
struct PracticeOutlook {
    // The settings file's numbers; 1 to 9 and 50 problems when it has none that can be used (the quiz then writes
    // and takes those).
    SessionSettings settings = defaultSessionSettings;
    bool settingsFromFile = false;
    // Every fact of the history, whatever its practice setting (the grown-up is about to change it).
    std::vector<facts::PracticeCandidate> candidates;
    // Why the history could not be read (then there are no candidates); empty when it was, or when there is none yet.
    std::string failure;
};

// Reads it on the calling thread (a thread of the window's own: it may wait on the disk), within the bounds the quiz
// reads the history in (facts::PracticeReader's: 5 s, the newest 400 sessions). A history that does not exist yet has
// no facts; a settings file that is missing or cannot be used gives the quiz's defaults. Never writes either file.
PracticeOutlook readPracticeOutlook(const std::filesystem::path& history, const std::filesystem::path& settingsFile);

// The plan of the next session with the setting, within the settings file's numbers and with every operation of the
// setting ticked on the operation form: the operations ticked there are the child's choice at each session, which
// Quorbel Progress cannot know, and practice leaves out those not ticked.
facts::PracticePlan planOf(const PracticeOutlook& outlook, const facts::PracticeSetting& setting);

} // namespace quorbel::progress
