#pragma once

#include "school/module/FailureKind.h"

#include <stdexcept>
#include <string>

namespace quorbel::school {

// A sentence for the user, the same for every failure of that kind.
std::string userMessage(FailureKind kind);
// "unreachable", "TLS refused", "wrong credential", "no right", "other"
std::string kindName(FailureKind kind);

// A failure at the school's server: its kind, what the user is told, and the server's or the client library's own
// words (for a log: they never hold a password). what() gives the user's message and the detail.
class SchoolError : public std::runtime_error {
public:
    SchoolError(FailureKind kind, std::string detail, std::string sqlState = {});

    FailureKind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    // The server's SQLSTATE code, when it gave one.
    const std::string& sqlState() const { return sqlState_; }

private:
    FailureKind kind_;
    std::string detail_;
    std::string sqlState_;
};

// The kind of failure a server's SQLSTATE code means.
FailureKind kindOfSqlState(const std::string& sqlState);

// Thrown when a wait for the server was broken off from outside (the sender stopping), not a failure of the server.
class Interrupted : public std::runtime_error {
public:
    Interrupted() : std::runtime_error("interrupted") {}
};

} // namespace quorbel::school
