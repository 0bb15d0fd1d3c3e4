#pragma once

#include "core/UserText.h"
#include "history/HistoryReader.h"
#include "history/HistoryRecords.h"
#include "progress/logic/ClassFolder.h"
#include "progress/logic/HistoryCsv.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::progress {

// What one file gave: a history file's reader, the sessions it kept, its profile and its child (the profile's,
// else the child of the file's name, childNamedAfterFile; the own history's, else the account's), or an export's
// sessions with their questions and each one's child (empty in an export made before the child's column).
struct ReadClassFile {
    std::filesystem::path file;
    std::unique_ptr<history::HistoryReader> history;
    std::vector<history::SessionRecord> historySessions;
    std::vector<history::SessionWithQuestions> exported;
    // The sessions of a history file left out and the values of its profile passed over, with the first reasons,
    // naming the file; none when none was.
    std::optional<UserText> leftOut;
    history::HistoryProfile profile{};
    std::string child{};
    std::vector<std::string> exportedChildren{};
};

// The files to read: the user's own history (none when empty) and others, history files or the sessions files of
// CSV exports, told apart by their names (".csv"); and folders, each with every history file and export below it
// (classFilesIn), read after the files, each file once.
struct ClassFileRequest {
    std::filesystem::path ownHistory;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders = {};
};

struct ClassFilesRead {
    std::vector<ReadClassFile> files; // in the order asked, the own history first
    std::vector<UserText> refused;    // for each file not read, naming it, why
    std::vector<std::string> notices; // the own history's, to be told, as the history holds them
    // What was not looked at below a folder, and why, or that it held nothing to read; each naming the folder.
    std::vector<UserText> folderNotes = {};
    bool cancelled = false; // then nothing was read
};

struct ClassFileBounds {
    history::HistoryReadBounds history;
    HistoryCsvBounds csv;
    ClassFolderBounds folder;
    // An export's two files together: more than a hundred thousand sessions' worth.
    std::uint64_t largestExport = 256ull * 1024 * 1024;
};

// Reads the files one after the other, each whole or not at all, for a window to show them: on a thread of its own,
// as a file from elsewhere may take its time. The folders are looked through first. `progress` is told the share
// done so far, from 0 to 1, on the same thread; once `cancel` is set the reading stops soon and reads nothing.
//
// The own history is opened as the quiz opens it (a damaged one moved aside, its layout brought up to date, its
// notices taken as told), then read as any history is; where it cannot be written (a read-only disk) it is read as it
// is, and its notices are told and left for another time.
ClassFilesRead readClassFiles(const ClassFileRequest& request, const std::atomic<bool>& cancel,
                              const std::function<void(double)>& progress, const ClassFileBounds& bounds = {});

// The questions file that goes with a sessions file of an export: the last "sessions" in its name (any case) becomes
// "questions" (with a capital where it had one). None when its name has no "sessions".
std::optional<std::filesystem::path> questionsFileOf(const std::filesystem::path& sessionsFile);

} // namespace quorbel::progress
