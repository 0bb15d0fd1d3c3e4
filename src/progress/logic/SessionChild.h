#pragma once

#include "progress/logic/HistoryCollection.h"

#include <string>

namespace quorbel::progress {

// Whose a session of the collection is, by the file it came from, until a history carries its child's name: the
// folder a history file or an export lies in ("Pupil 07/history.sqlite": a class gathered as a folder a child), or
// the file's own name where that is not a history's or an export's usual one ("anna.sqlite"); for the user's own
// history (in Quorbel's data folder) the account's login.
std::string sessionChild(const HistoryCollection& collection, const CollectedSession& session);

} // namespace quorbel::progress
