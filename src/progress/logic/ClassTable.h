#pragma once

#include "facts/Fact.h"
#include "facts/FactTable.h"
#include "facts/OperationSet.h"
#include "facts/Share.h"
#include "progress/logic/Period.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::progress {

// A fact that needs practice, as the class table names it.
struct NeedingFact {
    facts::Fact fact;
    int misses = 0;
    int asked = 0;
    int children = 1; // in whose facts it needs practice (the class's row counts them)

    friend bool operator==(const NeedingFact&, const NeedingFact&) = default;
};

// How many facts a row names.
inline constexpr std::size_t needingFactsPerRow = 3;

// One child's row, or the class's together. Only sessions that answered something count: a session left on its
// first question is no session, no question and no share.
struct ClassRow {
    std::string child; // empty in the class's row
    int sessions = 0;
    facts::Share share;       // this period
    facts::Share shareBefore; // the period before
    std::int64_t practisedMs = 0;
    std::vector<NeedingFact> needingPractice; // worst first, at most `needingFactsPerRow`

    int questions() const { return share.answered; }
    std::optional<double> percent() const { return share.percent(); }
    // In percentage points against the period before; none where either period has no answers.
    std::optional<double> change() const;
};

struct ClassTable {
    Period period;
    Period before;
    std::vector<ClassRow> children; // every child of the table, by name, those without sessions in it too
    ClassRow together;
};

// The questions of `operations` in `period`, and in the period of the same length before it.
ClassTable classTable(const facts::FactTable& table, const Period& period,
                      facts::OperationSet operations = facts::OperationSet::all());

} // namespace quorbel::progress
