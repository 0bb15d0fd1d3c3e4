#pragma once

#include "history/HistoryRecords.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel::progress {

// Which sessions the list shows: a name that contains the text (any case), a first and a last day (local dates,
// both included), an operation the session drilled and whose the session is (a child of the view, or every child).
// An empty filter takes every session.
struct SessionFilter {
    std::string nameContains;
    std::optional<std::chrono::year_month_day> from;
    std::optional<std::chrono::year_month_day> to;
    std::optional<Operation> operation;
    std::string child; // empty: every child's

    // `startedOn` is the session's local start date, worked out once by the caller; `child` whose it is.
    bool accepts(const history::SessionRecord& session, std::chrono::year_month_day startedOn,
                 std::string_view ofChild = {}) const;

    // Each part on its own, for a list that works out what they read once for many sessions.
    bool takesDays() const { return from || to; }
    bool takesDay(std::chrono::year_month_day startedOn) const;
    bool takesOperations(const OperationFlags& operations) const;
    // `foldedName` as foldedCase gives it.
    bool takesName(std::string_view foldedName) const;
    bool takesChild(std::string_view ofChild) const { return child.empty() || ofChild == child; }
};

// Folds ASCII letters to lower case; other characters as they are.
std::string foldedCase(std::string text);

} // namespace quorbel::progress
