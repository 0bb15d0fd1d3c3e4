#pragma once

#include "history/HistoryRecords.h"
#include "school/module/FailureKind.h"
#include "school/module/SchoolSenderModule.h"
#include "school/module/TeacherViews.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::school {

// Quorbel Progress reads the school's server through a module of its own (quorbel_school_reader.so), with libpq and
// the twenty-odd libraries under it, so that a start of Quorbel Progress loads none of them: the module is loaded on
// the worker that first reads from the server (LoadedSchoolReading). The module exports one function, which makes
// the reading. Nothing crosses between the two but these plain types: a failure comes back as a ReadingFailure, never
// as an exception.

// What tests change of the connection the setting names; the program changes nothing and connects as the account,
// with the account's own credential (libpq finds it).
struct ConnectionChanges {
    std::optional<std::string> user{};
    std::optional<std::filesystem::path> passwordFile{};
    std::optional<int> port{};
    std::optional<std::filesystem::path> caCertificate{};
    std::optional<std::chrono::milliseconds> connectTimeout{};
};

// What Quorbel Progress asks for: the classes the teacher was given on the server the school's setting names.
struct SchoolReadingRequest {
    std::filesystem::path settingFile = systemSchoolSettingFile;
    ConnectionChanges changes{};
    // Of a class, at most this many sessions (newest first) and a hundred askings each.
    std::size_t mostSessions = 20000;
};

// Why a reading gave nothing.
struct ReadingFailure {
    enum class Cause {
        Setting,     // the setting's file is not there or cannot be used: `detail` says why
        Server,      // the server, or the way to it: `kind`, with the server's or the client library's words
        Interrupted, // broken off (breakOff): no one waits for the answer
    };
    Cause cause = Cause::Server;
    FailureKind kind = FailureKind::Other;
    std::string detail;
};

// The teacher's reading of the school's server. Each call waits on the network (bounded): call them from one worker
// thread at a time; each gives false, with *failure filled in, when nothing could be read.
class ISchoolReading {
public:
    virtual ~ISchoolReading() = default;
    // Reads the setting (again) and connects: the classes the teacher was given, by name.
    virtual bool classes(std::vector<SchoolClass>& classes, ReadingFailure& failure) = 0;
    // Of a class the teacher was given: its sessions, newest first, and the askings that count of those sessions.
    virtual bool readClass(const ClassQuery& query, std::vector<ServerSession>& sessions,
                           std::vector<ServerAttempt>& attempts, ReadingFailure& failure) = 0;
    // A session's questions with their words and every pick, in the order asked.
    virtual bool questionsOf(const std::string& uuid, std::vector<history::QuestionRecord>& questions,
                             ReadingFailure& failure) = 0;
    // The server's name as the setting names it; empty before a setting was read. From the reading's thread.
    virtual std::string host() const = 0;
    // From any thread, at once: every wait for the server, now and later, ends as Interrupted.
    virtual void breakOff() = 0;
};

// Makes the reading of the request (which reads nothing yet), or none with the reason in *why.
using MakeSchoolReading = ISchoolReading* (*)(const SchoolReadingRequest& request, std::string* why);
inline constexpr const char* makeSchoolReadingSymbol = "quorbel_makeSchoolReading";

} // namespace quorbel::school
