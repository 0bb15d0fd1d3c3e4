#pragma once

#include "facts/FactTable.h"
#include "history/HistoryReader.h"
#include "progress/logic/HistoryCollection.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorbel::progress {

// What a thread of its own needs to make the fact table of a collection, without the collection, which the window
// goes on changing and reading: each file's sessions kept in the collection (copied, with whose each is) and where
// its questions are (a history file, read again through a reader of the thread's own; an export's, shared as read).
struct FactSource {
    struct Session {
        history::SessionRecord record;
        std::string child;
    };
    std::filesystem::path file;
    history::HistoryReader::Sharing sharing = history::HistoryReader::Sharing::Copy;
    std::shared_ptr<const ExportedQuestions> exported; // none for a history file
    std::vector<Session> sessions;
};
using FactSources = std::vector<FactSource>;

// `ownHistory` is read as a live file, as the quiz may be writing it.
FactSources factSourcesOf(const HistoryCollection& collection, const std::filesystem::path& ownHistory);

struct MadeFactTable {
    facts::FactTable table;
    // For each file whose questions could not be read, naming it, why: its facts are not in the table.
    std::vector<std::string> leftOut;
    bool cancelled = false; // then the table is empty
};

// Reads every question of the sources' sessions into a fact table, file by file; `progress` is told the share done
// so far (0 to 1); once `cancel` is set it stops soon.
MadeFactTable makeFactTable(const FactSources& sources, const std::atomic<bool>& cancel,
                            const std::function<void(double)>& progress, const history::HistoryReadBounds& bounds = {});

} // namespace quorbel::progress
