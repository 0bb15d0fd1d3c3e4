#pragma once

#include "facts/FactQuery.h"
#include "facts/FactSummary.h"
#include "facts/Share.h"

#include <chrono>
#include <cstddef>
#include <limits>
#include <vector>

namespace quorbel::facts {

class FactTable;

// Worst first: needs practice before getting there before known; then more misses; then a lower share right at
// the first pick; then asked more recently; then in the order of facts.
bool worseFirst(const FactSummary& a, const FactSummary& b);

// The facts that need practice, worst first, at most `count` of them.
std::vector<FactSummary> factsNeedingPractice(const FactTable& table, const FactQuery& query,
                                              std::size_t count = std::numeric_limits<std::size_t>::max());

// How many days count as recent: four weeks.
inline constexpr int recentDays = 28;

// A fact that keeps going wrong, with its last four weeks against the time before them.
struct TroubleFact {
    FactSummary summary;
    Share lastFourWeeks;
    Share before;
};

// "Keeps going wrong": the facts missed at least twice in what the query takes and not known now, worst first;
// the last four weeks end with `periodEnd` (the last day of the period shown).
std::vector<TroubleFact> keepsGoingWrong(const FactTable& table, const FactQuery& query,
                                         std::chrono::local_days periodEnd);

} // namespace quorbel::facts
