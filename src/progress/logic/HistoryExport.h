#pragma once

#include "progress/logic/HistoryCollection.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel::progress {

// Writes the sessions given (in their order) and the questions of those sessions as the two CSV files of an export.
void exportHistoryCsv(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                      std::ostream& sessionsOut, std::ostream& questionsOut);

} // namespace quorbel::progress
