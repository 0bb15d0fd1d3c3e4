#pragma once

#include "history/HistoryLocation.h"
#include "history/HistoryRecords.h"
#include "history/PendingSteps.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace quorbel::history {

class HistoryStore;

// "history.sqlite.pending-1", "history.sqlite.pending-2", ...: steps the store could not take when a program ended.
std::string pendingFileName(const std::filesystem::path& store, int number);

// The folder of the user's own where such files go when the store's folder cannot take them (a full disk):
// `$XDG_RUNTIME_DIR/Quorbel`, a memory file system of the user's session. Empty without one.
std::filesystem::path spareFolderLocation(const EnvironmentLookup& environment = systemEnvironment);

// Where pending steps were kept: the file, or why none could be made.
struct KeptSteps {
    std::filesystem::path file;
    std::string failure;
};

// Keeps the steps in a new pending file: in the store's folder, else in `spareFolder` (made, mode 0700, when
// missing) when there is one. The file is its owner's alone, and whole once it has its name.
KeptSteps keepPendingSteps(const PendingSteps& pending, const std::filesystem::path& spareFolder);

struct Recovery {
    std::size_t steps = 0; // written from pending files
    bool complete = true;  // false while a file of the store's is being written by another program
};

// Writes into the store every pending file of its own: those beside it, and those in `spareFolder` that name it.
// Each is claimed first (a lock on the file, so that two programs never both write it), read whole and checked,
// its steps written in one transaction and the file removed only then. A damaged one is moved aside with a notice,
// never written. Throws SqliteError when the store cannot take the steps; the file then stays for a later try.
Recovery recoverPendingSteps(HistoryStore& store, const std::filesystem::path& spareFolder, WallTimeMs now);

} // namespace quorbel::history
