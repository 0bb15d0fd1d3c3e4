#pragma once

#include "progress/logic/HistoryCollection.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel::progress {

// Writes the sessions given (in their order) and the questions of those sessions as the two CSV files of an export.
void exportHistoryCsv(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                      std::ostream& sessionsOut, std::ostream& questionsOut);

// The two files of an export, or why there are none.
struct CsvExport {
    std::filesystem::path sessionsFile; // empty when the export failed
    std::filesystem::path questionsFile;
    std::string failure; // the system's reason ("No space left on device"), or what went wrong
};

// Exports the sessions given into `folder` as two new files, "Quorbel sessions <date> <n>.csv" and "Quorbel
// questions <date> <n>.csv" under the first number free for both: each written under a temporary name of this
// process's own, checked to hold all that was written, flushed to the disk and only then named, both together,
// never replacing a file. When anything fails, neither file is left and the reason is given. Any thread; nothing
// may change the collection meanwhile.
CsvExport exportCsvFiles(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                         const std::filesystem::path& folder, const std::string& date);

} // namespace quorbel::progress
