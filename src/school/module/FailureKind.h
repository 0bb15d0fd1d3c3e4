#pragma once

namespace quorbel::school {

// Why the school's server could not be used, as its user can act on it.
enum class FailureKind {
    Unreachable,     // no route to the server, nothing listening, the server stopping or starting, too slow to answer
    TlsRefused,      // the server offers no TLS, its certificate is not the school's authority's or not for its name
    WrongCredential, // the account's password, client certificate or Kerberos ticket was not accepted, or is missing
    NoRight,         // the account may not do that: not a pupil of that class, not given that class to read
    Other,           // the server not set up for Quorbel, or a refusal of another kind
};

} // namespace quorbel::school
