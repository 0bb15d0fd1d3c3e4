#pragma once

#include "history/HistoryRecords.h"

#include <chrono>
#include <optional>
#include <string>

namespace quorbel::progress {

// Which sessions the list shows: a name that contains the text (any case), a first and a last day (local dates,
// both included) and an operation the session drilled. An empty filter takes every session.
struct SessionFilter {
    std::string nameContains;
    std::optional<std::chrono::year_month_day> from;
    std::optional<std::chrono::year_month_day> to;
    std::optional<Operation> operation;

    // `startedOn` is the session's local start date, worked out once by the caller.
    bool accepts(const history::SessionRecord& session, std::chrono::year_month_day startedOn) const;
};

// Folds ASCII letters to lower case; other characters as they are.
std::string foldedCase(std::string text);

} // namespace quorbel::progress
