#pragma once

#include "core/UserText.h"
#include "settings/ProgramDirectory.h"
#include "settings/SessionSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quorbel {

// What reading the settings file gave, and whether it had to be replaced.
struct LoadedSettings {
    SessionSettings values;
    // The file was missing or unusable, so it was rewritten with the defaults 1,9,50.
    bool replacedByDefaults = false;
    // That rewrite failed: the session still runs on the defaults, but the file is as it was.
    bool defaultsNotSaved = false;
    // Why the rewrite failed, in the system's words; and as a text to translate, where the program adds words.
    std::string saveFailure{};
    std::optional<UserText> saveFailureText{};
};

// How a save went: true when the file was replaced; otherwise the system's reason.
struct SaveOutcome {
    std::error_code error{};
    // When the save failed because a folder on the file's path could not be made: that folder.
    std::filesystem::path folderNotMade{};

    explicit operator bool() const { return !error; }
    // The system's words, naming the folder when it was one that could not be made: "Permission denied: the
    // folder /home/kim/.config/Quorbel could not be made".
    std::string reason() const;
    // The same as a text to translate.
    UserText reasonText() const;
};

// Reads smallest, largest and problems per session from the settings file. A file that is
// missing, unreadable or unusable is replaced by the line 1,9,50 (saved where the location saves) and those
// values are used.
LoadedSettings loadSessionSettings(const SettingsFileLocation& settingsFile);

// The numbers a session would be built on from the file as loadSessionSettings reads it, without ever writing it:
// the file's values when it can be read and used, otherwise none (the quiz would replace it with 1,9,50). For a
// program that only looks (Quorbel Progress shows what the next session will hold).
std::optional<SessionSettings> readSessionSettings(const std::filesystem::path& settingsFile);

// Replaces the whole settings file with the one line "smallest,largest,problems" CR LF, making the folders it
// lives in when they are missing (the user's configuration folder, at the first save there).
// The old file is replaced in one step, never left half-written; when it cannot be written the old file stays.
[[nodiscard]] SaveOutcome saveSessionSettings(const std::filesystem::path& settingsFile,
                                              const SessionSettings& settings);

// The first three values of the file's text, when all three are whole numbers. A UTF-8 byte-order mark before
// the first value is passed over.
std::optional<SessionSettings> parseSettingsText(std::string_view text);

// The file's one line, CR LF included.
std::string formatSettingsLine(const SessionSettings& settings);

// True when the generator can work with these numbers: no product of two operands, and no answer choice near
// it, can leave 32 bits. A range that holds 0 is usable: only a division needs a divisor other than 0, and the
// generator draws one from the range's other values (a range of 0 alone has none; see holdsADivisor).
bool isUsableForProblems(const SessionSettings& settings);

} // namespace quorbel
