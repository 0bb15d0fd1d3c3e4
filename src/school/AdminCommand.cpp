/*
 * Turns the command line of quorbel-school into one action and carries it out on the school's
 * server. parseAdminCommand checks the words against the table in actions() without connecting to
 * anything; runAdminCommand takes a command that passed those checks, asks for passwords through
 * the caller's callback, opens the administrator's connection and lets setUpServer or
 * SchoolAdministration do the work. The table, the usage text and the chain of branches in
 * runAdminCommand are written out separately, so a new command has to be added to all three.
 */
#include "school/AdminCommand.h"

#include "school/SchoolAdministration.h"
#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include <map>
#include <stdexcept>

namespace quorbel::school {

namespace {

// What the parser checks a command against: the length of `arguments` is the exact number of words
// the command takes.
struct Action {
    std::vector<std::string> arguments; // their names, for the usage
    bool takesPassword = false;
};

// Built at the first call and never changed afterwards, so references and iterators into the table
// stay good until the program ends.
const std::map<std::string, Action>& actions()
{
    static const std::map<std::string, Action> known{
        {"set-up", {{}, false}},
        {"add-class", {{"CLASS"}, false}},
        {"add-pupil", {{"LOGIN", "CLASS"}, true}},
        {"add-teacher", {{"LOGIN"}, true}},
        {"give-class", {{"TEACHER", "CLASS"}, false}},
        {"remove-pupil", {{"LOGIN"}, false}},
        {"list", {{}, false}},
    };
    return known;
}

// Statements of the administrator may take long (a large class's data deleted), but not for ever.
constexpr std::chrono::minutes administratorStatementTimeout{10};

} // namespace

std::string adminUsage()
{
    return "Usage: quorbel-school [--server ADDRESS] COMMAND [ARGUMENTS]\n"
           "Sets up the school's PostgreSQL server for Quorbel and manages its classes.\n"
           "\n"
           "  set-up                        make the schema, the roles quorbel_pupils and quorbel_teachers and their\n"
           "                                rights, or bring them up to date\n"
           "  add-class CLASS               add a class\n"
           "  add-pupil LOGIN CLASS         make LOGIN a pupil of CLASS (the login role is made if it is missing)\n"
           "  add-teacher LOGIN             make LOGIN a teacher (the login role is made if it is missing)\n"
           "  give-class TEACHER CLASS      let the teacher read the class\n"
           "  remove-pupil LOGIN            delete every session of the pupil and take it out of its classes\n"
           "  list                          the classes with their pupils, teachers and sessions\n"
           "\n"
           "  --server ADDRESS  the server as a libpq URI or key=value string, without a password, for example\n"
           "                    postgresql://postgres@db.school.example/quorbel?sslrootcert=/etc/quorbel/ca.crt\n"
           "                    (default: libpq's own, from PGHOST, PGDATABASE or PGSERVICE). The password comes\n"
           "                    from ~/.pgpass or is asked for. Over TCP the connection is always TLS with the\n"
           "                    server's certificate and name checked (sslmode=verify-full).\n"
           "  --password        with add-pupil and add-teacher: ask for the login's password (read as one line\n"
           "                    from standard input when it is no terminal); without it the login keeps its\n"
           "                    password, or logs in by certificate or Kerberos as the server's pg_hba.conf says.\n";
}

// One pass from left to right: the first word that does not begin with "--" is the action, the
// later ones are its arguments, and options may stand anywhere between them. "add-pupil --password
// anna 5b" gives the action add-pupil, the arguments anna and 5b, and withPassword set. The string
// alternative of the result is the complaint.
std::variant<AdminCommand, std::string> parseAdminCommand(const std::vector<std::string>& arguments)
{
    AdminCommand command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--server") {
            if (i + 1 == arguments.size()) {
                return std::string("--server wants the server's address");
            }
            // The next word is taken whatever it looks like, even with a leading "--", and the
            // increment keeps the loop from reading it again. When --server is given twice the
            // last one counts.
            command.server = arguments[++i];
        } else if (argument.rfind("--server=", 0) == 0) {
            // 9 is the length of "--server="; with nothing after the sign the server stays empty,
            // which means libpq's defaults.
            command.server = argument.substr(9);
        } else if (argument == "--password") {
            command.withPassword = true;
        } else if (argument.rfind("--", 0) == 0) {
            // Has to follow the tests for the known options, since those begin with "--" too.
            return "unknown option " + argument;
        } else if (command.action.empty()) {
            command.action = argument;
        } else {
            command.arguments.push_back(argument);
        }
    }
    if (command.action.empty()) {
        return std::string("no command given");
    }
    const auto found = actions().find(command.action);
    if (found == actions().end()) {
        return "unknown command " + command.action;
    }
    // runAdminCommand indexes the arguments without looking at their number, so this check is what
    // keeps a[0] and a[1] within bounds.
    if (command.arguments.size() != found->second.arguments.size()) {
        std::string wanted;
        for (const std::string& name : found->second.arguments) {
            // Each name brings its own leading blank, which gives "add-teacher takes: LOGIN".
            wanted += " " + name;
        }
        return command.action + " takes" + (wanted.empty() ? " no arguments" : ":" + wanted);
    }
    if (command.withPassword && !found->second.takesPassword) {
        return "--password goes only with add-pupil and add-teacher";
    }
    return command;
}

// Expects a command that parseAdminCommand returned, and does not check it again. SchoolError and
// std::invalid_argument become a line on `errors` and status 1; other exceptions go through to the
// caller.
int runAdminCommand(const AdminCommand& command, const AskSecret& askSecret, std::ostream& out, std::ostream& errors)
{
    try {
        std::optional<std::string> password;
        if (command.withPassword) {
            // Asked before the connection is opened, so a run without an answer ends with nothing
            // changed on the server. Both commands that take a password have the login as their
            // first argument.
            password = askSecret("Password for " + command.arguments.front() + ": ");
            if (!password || password->empty()) {
                errors << "quorbel-school: no password given\n";
                return 1;
            }
        }
        // This question is for the administrator's own password, not the new login's; as a
        // callback it is put only if openAdministration calls it.
        const auto connection = ServerConnection::openAdministration(
            command.server, [&] { return askSecret("Password of the server's administrator: "); },
            administratorStatementTimeout);
        // Works on the connection above by reference, and being declared after it is destroyed
        // before it.
        SchoolAdministration administration(*connection);
        const std::vector<std::string>& a = command.arguments;
        if (command.action == "set-up") {
            setUpServer(*connection);
            out << "The server's schema for Quorbel has version " << serverSchemaVersion(*connection) << ".\n";
        } else if (command.action == "add-class") {
            administration.addClass(a[0]);
            out << "The class \"" << a[0] << "\" is there.\n";
        } else if (command.action == "add-pupil") {
            // Without --password the optional is empty, which is how addPupil and addTeacher can
            // tell that no password was given.
            administration.addPupil(a[0], a[1], password);
            out << a[0] << " is a pupil of \"" << a[1] << "\".\n";
        } else if (command.action == "add-teacher") {
            administration.addTeacher(a[0], password);
            out << a[0] << " is a teacher.\n";
        } else if (command.action == "give-class") {
            administration.giveClass(a[0], a[1]);
            out << a[0] << " may read the class \"" << a[1] << "\".\n";
        } else if (command.action == "remove-pupil") {
            const long long removed = administration.removePupil(a[0]);
            out << removed << (removed == 1 ? " session" : " sessions") << " of " << a[0]
                << " deleted; it is no longer a pupil.\n";
        } else if (command.action == "list") {
            // A class takes three lines; one without pupils or teachers still gets its label, with
            // nothing after it.
            for (const ClassRoll& roll : administration.classes()) {
                out << roll.name << ": " << roll.sessions << " sessions\n  pupils:";
                for (const std::string& pupil : roll.pupils) {
                    out << " " << pupil;
                }
                out << "\n  teachers:";
                for (const std::string& teacher : roll.teachers) {
                    out << " " << teacher;
                }
                out << "\n";
            }
        }
        return 0;
    } catch (const SchoolError& failure) {
        errors << "quorbel-school: " << failure.what() << "\n";
    } catch (const std::invalid_argument& failure) {
        errors << "quorbel-school: " << failure.what() << "\n";
    }
    // Reached only from the two handlers above; what was already written to `out` stays there.
    return 1;
}

} // namespace quorbel::school
