#pragma once

#include "history/HistoryStore.h"

#include <string>

namespace quorbel::history {

// What the user is told of a session whose program ended before it was written to its end.
std::string incompleteSessionNotice(const HistoryStore::RunningSession& session);

// Tells of every session still running in the store, once each: for a program that knows that no other records
// (it holds the RecordingLock alone), and before it writes a session of its own.
void tellIncompleteSessions(HistoryStore& store, WallTimeMs now);

} // namespace quorbel::history
