#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quorbel::school {

// One run of quorbel-school, the administrator's command, as its arguments give it.
struct AdminCommand {
    std::string server; // a libpq URI or "key=value" string; empty: libpq's defaults (PGHOST, PGSERVICE, ...)
    std::string action; // set-up, add-class, add-pupil, add-teacher, give-class, remove-pupil, list
    std::vector<std::string> arguments;
    bool withPassword = false; // --password: ask for the new login's password

    friend bool operator==(const AdminCommand&, const AdminCommand&) = default;
};

// The text --help prints.
std::string adminUsage();

// The command, or what is wrong with the arguments.
std::variant<AdminCommand, std::string> parseAdminCommand(const std::vector<std::string>& arguments);

// Asks for a secret (without echo on a terminal); none when there is no answer.
using AskSecret = std::function<std::optional<std::string>(const std::string& prompt)>;

// Connects as the administrator and does the command, telling on `out` what it did and on `errors` why it could not.
// The exit status: 0 done, 1 refused or failed.
int runAdminCommand(const AdminCommand& command, const AskSecret& askSecret, std::ostream& out, std::ostream& errors);

} // namespace quorbel::school
