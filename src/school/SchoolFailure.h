#pragma once

#include <stdexcept>
#include <string>

namespace quorbel::school {

// Why the school's server could not be used, as its user can act on it.
enum class FailureKind {
    Unreachable,     // no route to the server, nothing listening, the server stopping or starting, too slow to answer
    TlsRefused,      // the server offers no TLS, its certificate is not the school's authority's or not for its name
    WrongCredential, // the account's password, client certificate or Kerberos ticket was not accepted, or is missing
    NoRight,         // the account may not do that: not a pupil of that class, not given that class to read
    Other,           // the server not set up for Quorbel, or a refusal of another kind
};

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
