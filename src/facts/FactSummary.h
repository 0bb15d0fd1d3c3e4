#pragma once

#include "facts/Attempt.h"
#include "facts/Fact.h"
#include "facts/FactQuery.h"
#include "facts/FactState.h"
#include "facts/PractisedSession.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorbel::facts {

class FactTable;

// One fact as the facts view, the grid's tooltips, the report and the choice of practice show it.
struct FactSummary {
    Fact fact;
    FactState state = FactState::NotYetSeen;
    int asked = 0; // attempts: answered with a pick or passed
    int rightAtFirstPick = 0;
    std::optional<std::uint32_t> medianFirstPickMs; // over the attempts with a pick
    RecentMarks recent;                             // the last askings, oldest first
    std::optional<std::chrono::local_days> lastAskedDay;
    history::WallTimeMs lastAskedAt = 0; // the start of the session that asked it last

    int misses() const { return asked - rightAtFirstPick; }
};

// `attempts` are the fact's, oldest first; `sessions` the table's.
FactSummary summaryOf(const Fact& fact, std::span<const Attempt> attempts,
                      const std::vector<PractisedSession>& sessions);

// Every fact the query takes that was asked in it, in the order of facts.
std::vector<FactSummary> factSummaries(const FactTable& table, const FactQuery& query);

} // namespace quorbel::facts
