#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quorbel::school {

// The school's sender lives in a module of its own (quorbel_school_sender.so), with libpq and the twenty-odd
// libraries under it, so that only a machine with a school setting loads them, and only once the start form is on
// the screen (BackgroundSchoolSending). The module exports one function, which makes the sending.

// Where a school's administrator names the school's server for every account of a machine.
inline constexpr const char* systemSchoolSettingFile = "/etc/quorbel/school.conf";

// What the child's program asks for: the sessions of its history sent to the school's server its setting names.
struct SchoolSendingRequest {
    // The school setting's file: the system's one; tests give their own.
    std::filesystem::path settingFile = systemSchoolSettingFile;
    // The user's own history.
    std::filesystem::path historyFile;
    // How often the unsent sessions are looked for without being told of new ones, and the first wait after a
    // failure (which doubles up to ten minutes): the program keeps the sender's own, 15 minutes and 5 s.
    std::chrono::milliseconds checkEvery{std::chrono::minutes(15)};
    std::chrono::milliseconds firstRetry{std::chrono::seconds(5)};
    // Whose credential: none for the program, which connects as the account with the account's own (libpq finds
    // it); tests name a login and its password file.
    std::optional<std::string> user{};
    std::optional<std::filesystem::path> passwordFile{};
};

// The sending, on a thread of its own: told of sessions written, it sends what the history has not yet sent; gone,
// it ends its thread within a bound (SchoolSender's).
class ISchoolSending {
public:
    virtual ~ISchoolSending() = default;
    // Returns at once, from any thread.
    virtual void sessionsWritten() = 0;
};

// Makes the sending of the request, or none with the reason in *why: no setting file (why empty), or one refused.
using MakeSchoolSending = ISchoolSending* (*)(const SchoolSendingRequest& request, std::string* why);
inline constexpr const char* makeSchoolSendingSymbol = "quorbel_makeSchoolSending";

} // namespace quorbel::school
