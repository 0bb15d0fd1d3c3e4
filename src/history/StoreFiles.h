#pragma once

#include "history/HistoryRecords.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::history {

// Something to tell the user about the history's files.
struct StoreNotice {
    std::string text;
    bool once = false; // told once for as long as it holds (a mode that cannot be changed), not at each opening
};

// The user's history made ready to be opened for recording.
struct PreparedStore {
    std::filesystem::path openAt; // the file, in its folder with every link in the folder's path resolved
    std::vector<StoreNotice> notices;
};

// Makes the history's folder (mode 0700, with any missing parents) and the file itself, empty and mode 0600, unless
// it is there. What stands in the file's place and is no file (a folder, a named pipe, a socket, a device, a symbolic
// link, which is never followed) is moved aside as a damaged file is, and a new file begun. The history is its
// owner's alone: the file, its write-ahead log and its shared memory file lose every permission of other users, and
// so does the history's own folder; where a mode cannot be changed, a notice says so. Throws
// std::filesystem::filesystem_error, and std::runtime_error naming what is in the way when it cannot be moved.
PreparedStore prepareStoreFile(const std::filesystem::path& file, WallTimeMs now);

// "history.sqlite.broken-2026-03-01", then "-2", "-3" on the same day.
std::string brokenFileName(const std::filesystem::path& file, const std::string& date, int number);

// Moves a file (or whatever has its name) aside under the first free broken name of the day, with `companions`
// (suffixes of files that belong to it) moved along under the same name. Never replaces a file. The new name, or
// none when it could not be moved; `failure` then says why.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, WallTimeMs now,
                                               const std::vector<std::string>& companions = {},
                                               std::string* failure = nullptr);

// Moves a damaged store aside, with its write-ahead log and its shared memory file beside it, so that the next open
// begins a new one.
std::optional<std::filesystem::path> moveStoreAside(const std::filesystem::path& file, WallTimeMs now);

// Takes every permission of other users from a file (never following a link): "" when it is the owner's alone now,
// else why not.
std::string makeOwnersAlone(const std::filesystem::path& file);

} // namespace quorbel::history
