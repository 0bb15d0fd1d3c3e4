#pragma once

#include "facts/FactSummary.h"
#include "facts/PractisedSession.h"
#include "history/HistoryRecords.h"

#include <optional>

#include <vector>

namespace quorbel::facts {

class FactTable;

// A fact of the child's history as the choice of practice weighs it.
struct PracticeCandidate {
    FactSummary summary;
    int recentMisses = 0;                 // among its last five askings
    history::WallTimeMs lastMissedAt = 0; // the start of the session of its last miss; 0 when never missed
};

// Every fact asked in the table by the child (by all its children together when none is named: a child's own
// history), with what the choice weighs.
std::vector<PracticeCandidate> practiceCandidates(const FactTable& table, std::optional<ChildId> child = std::nullopt);

} // namespace quorbel::facts
