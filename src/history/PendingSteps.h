#pragma once

#include "history/HistoryEvent.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::history {

// Steps the program could not write into its history before it ended, kept in a file of their own for the next
// program that records to write.
struct PendingSteps {
    std::string store;       // the history they belong to
    std::string reason;      // why they were not written
    std::size_t dropped = 0; // steps lost besides: more than the writer keeps, or more than such a file holds
    std::vector<HistoryEvent> steps;

    friend bool operator==(const PendingSteps&, const PendingSteps&) = default;
};

// The most a pending file may be: a file read back that is larger is damaged.
inline constexpr std::size_t largestPendingFile = 16 * 1024 * 1024;

// The file's text: a header line, the store, the reason, the count dropped, one line a step with tab-separated
// fields (tabs, line ends and backslashes in a text escaped), and an end line with the number of steps and a
// checksum of all before it. Steps that would make it larger than `largest` are left out and counted as dropped.
std::string pendingStepsText(const PendingSteps& pending, std::size_t largest = largestPendingFile);

// Reads such a text back. The steps, or none with why not: a text that is cut short, changed, larger than a pending
// file may be, or holds a value the program never writes is refused whole.
struct PendingReading {
    std::optional<PendingSteps> pending;
    std::string damage;
};
PendingReading readPendingSteps(std::string_view text);

} // namespace quorbel::history
