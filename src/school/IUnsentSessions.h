#pragma once

#include "history/HistoryRecords.h"
#include "school/OutgoingSession.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace quorbel::school {

// A session as it was sent: what the local record keeps of it once the server has committed it.
struct SentCopy {
    std::string uuid;
    Completeness completeness;

    friend bool operator==(const SentCopy&, const SentCopy&) = default;
};

// An unfinished session is sent once it is this old: its program stopped without ending it, and it never will.
inline constexpr std::chrono::hours unfinishedSentAfter{12};

// The local record of what has gone to the school's server, kept in the local history beside the sessions, so that
// sessions not sent (the server down, the program ended first) go at the next chance, and sessions sent are not
// sent again. Called on the sender's thread only; each call may take the time of a read or a write of the local
// history, never of the network. Either call may throw (the history busy or unreadable): the sender tries again
// later.
class IUnsentSessions {
public:
    virtual ~IUnsentSessions() = default;

    // Up to `most` sessions to send, oldest first, each with its questions and picks and the child's name: those
    // ended (finished or left), or begun more than unfinishedSentAfter before `now`, that have no sent copy yet or a
    // less complete one than the local session now is (`moreComplete`).
    virtual std::vector<OutgoingSession> unsent(std::size_t most, history::WallTimeMs now) = 0;

    // The sessions the server has committed, each as complete as it was sent.
    virtual void markSent(const std::vector<SentCopy>& sent) = 0;
};

} // namespace quorbel::school
