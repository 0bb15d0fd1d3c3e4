#pragma once

#include "school/SchoolSetting.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quorbel::school {

// Where and as whom to connect. The credential is never part of it: libpq finds the account's own (a ~/.pgpass
// line, a client certificate in ~/.postgresql, a Kerberos ticket) by itself.
struct ConnectionTarget {
    std::string host;
    int port = 5432;
    std::string database;
    std::filesystem::path caCertificate;
    // None: the login name of the account, as libpq takes it.
    std::optional<std::string> user;
    // None: libpq's own choice (~/.pgpass, or the file PGPASSFILE names).
    std::optional<std::filesystem::path> passwordFile;
    // The whole connection, TLS and authentication included.
    std::chrono::milliseconds connectTimeout{5000};
    // Each statement on the server (0: none), and on this side a little longer for an answer to come.
    std::chrono::milliseconds statementTimeout{5000};
};

// The target of the school's setting, for the account that runs the program.
ConnectionTarget targetOf(const SchoolSetting& setting);

// Names the server for the record of what was sent to it: "host:port/database". Sessions sent to one server are
// sent again to another.
std::string serverKey(const ConnectionTarget& target);

} // namespace quorbel::school
