#pragma once

#include "school/OutgoingSession.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel::school {

class ServerConnection;

// What storing a batch did with its sessions.
struct BatchStored {
    std::size_t stored = 0;       // new on the server
    std::size_t replaced = 0;     // a less complete copy was there, and was replaced
    std::size_t alreadyThere = 0; // a copy as complete or more was there, or another pupil's under that UUID

    friend bool operator==(const BatchStored&, const BatchStored&) = default;
};

// Stores the sessions on the server as the connection's pupil, in the class, in one transaction: all of them or, on
// a failure, none. By each session's UUID, so that a batch stored twice (its commit's answer lost, a history copied
// to a second machine) is stored once. A session under a UUID another pupil's session holds is passed over: the
// server lets no pupil see or change another's. Throws SchoolError: NoRight when the account is no pupil of the
// class.
BatchStored storeSessions(ServerConnection& pupil, const std::string& className,
                          const std::vector<OutgoingSession>& sessions);

} // namespace quorbel::school
