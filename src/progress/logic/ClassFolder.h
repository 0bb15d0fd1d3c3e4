#pragma once

#include "core/UserText.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::progress {

// How far the look for a class's files below a folder goes: a class's folder holds a folder a child, perhaps one a
// machine or a term in it; no class has a thousand files.
struct ClassFolderBounds {
    int deepestFolder = 6;           // folders below the one chosen
    std::size_t mostFiles = 500;     // histories and exports taken
    std::size_t mostEntries = 50000; // names looked at in all
};

struct ClassFolderFiles {
    std::vector<std::filesystem::path> files; // in the order of their names, folder by folder
    // What was not looked at or taken, and why, each naming the folder: a folder that cannot be read, links (never
    // followed), folders too deep, files beyond the bound.
    std::vector<UserText> notes;
};

// Every history file (a file that begins as an SQLite database does: history.sqlite and its copies under other names)
// and every sessions file of a CSV export (a .csv file whose name holds "sessions"; its questions file is read with
// it) in the folder and the folders below it. Symbolic links are never followed, nor taken; what Quorbel keeps beside
// a history is left out (its log and shared memory, a damaged file moved aside). Once `cancel` is set it stops soon
// and returns what it found so far.
ClassFolderFiles classFilesIn(const std::filesystem::path& folder, const std::atomic<bool>& cancel,
                              const ClassFolderBounds& bounds = {});

} // namespace quorbel::progress
