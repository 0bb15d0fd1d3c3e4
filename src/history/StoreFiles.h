#pragma once

#include "history/HistoryRecords.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorbel::history {

// Makes the history's folder (mode 0700, with any missing parents) and the file itself, empty and mode 0600, unless
// it is there. Throws std::filesystem::filesystem_error.
void prepareStoreFile(const std::filesystem::path& file);

// "history.sqlite.broken-2026-03-01", then "-2", "-3" on the same day.
std::string brokenFileName(const std::filesystem::path& file, const std::string& date, int number);

// Moves a damaged store aside under the first free broken name of the day, with its write-ahead log and its shared
// memory file beside it, so that the next open begins a new one. Never replaces a file. The new name, or none when
// it could not be moved.
std::optional<std::filesystem::path> moveStoreAside(const std::filesystem::path& file, WallTimeMs now);

} // namespace quorbel::history
