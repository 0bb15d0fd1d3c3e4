/*
 * Sorts failures at the school's server into a few kinds and puts each into words. A SQLSTATE code
 * goes through kindOfSqlState to a FailureKind, and SchoolError joins that kind's sentence with
 * the detail to make what(). The kind and the code stay readable on the exception, so callers need
 * not parse its text.
 */
#include "school/SchoolFailure.h"

namespace quorbel::school {

std::string userMessage(FailureKind kind)
{
    switch (kind) {
    case FailureKind::Unreachable:
        return "The school's server cannot be reached: there is no route to it, it is not running, or it does not "
               "answer in time.";
    case FailureKind::TlsRefused:
        return "The school's server was not trusted: it offers no TLS, or its certificate is not signed by the "
               "school's certificate authority or is not for that server's name.";
    case FailureKind::WrongCredential:
        return "The school's server did not accept this account's credential (its password in ~/.pgpass, its "
               "client certificate or its Kerberos ticket), or the account has none.";
    case FailureKind::NoRight:
        return "This account has no right to that class on the school's server.";
    case FailureKind::Other:
        return "The school's server refused.";
    }
    // Reached only by a value that no case names; the switch has no default, so compilers can warn
    // when a new kind is left out.
    return {};
}

std::string kindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::Unreachable:
        return "unreachable";
    case FailureKind::TlsRefused:
        return "TLS refused";
    case FailureKind::WrongCredential:
        return "wrong credential";
    case FailureKind::NoRight:
        return "no right";
    case FailureKind::Other:
        return "other";
    }
    return {};
}

// The base is built before the members, so detail is still whole when the message reads it and is
// moved away afterwards. An empty detail adds no brackets.
SchoolError::SchoolError(FailureKind kind, std::string detail, std::string sqlState)
    : std::runtime_error(userMessage(kind) + (detail.empty() ? "" : " (" + detail + ")")), kind_(kind),
      detail_(std::move(detail)), sqlState_(std::move(sqlState))
{
}

FailureKind kindOfSqlState(const std::string& sqlState)
{
    // Also takes the empty code of a failure for which the server gave none.
    if (sqlState.size() != 5) {
        return FailureKind::Other;
    }
    const std::string category = sqlState.substr(0, 2);
    // 42501 is compared whole because the rest of class 42, such as syntax errors and unknown
    // tables, is not about rights and falls through to Other.
    if (sqlState == "42501" || category == "0L" || category == "0P") {
        return FailureKind::NoRight; // insufficient privilege, a row-level security refusal, invalid grantor or role
    }
    if (category == "28") {
        return FailureKind::WrongCredential; // invalid authorisation: a password, no entry in pg_hba.conf
    }
    // A connection lost, a server shutting down or starting, too many connections, a statement given up.
    if (category == "08" || category == "57" || category == "53") {
        return FailureKind::Unreachable;
    }
    return FailureKind::Other;
}

} // namespace quorbel::school
