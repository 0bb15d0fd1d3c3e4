/*
 * Turns the administrator's commands on classes, pupils and teachers into SQL on one borrowed
 * connection, which must outlive the object. Logins and new class names are checked before
 * anything is sent. Commands of several statements then run inside a ServerTransaction whose
 * commit comes last, so an exception on the way leaves before it. Being a pupil or teacher is
 * membership of a group role, while a place in a class is a row in Quorbel's tables; addPupil sets
 * both. A class must exist before anyone is put in it, and a teacher must be added before being
 * given a class.
 */
#include "school/SchoolAdministration.h"

#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel::school {

bool isLoginName(const std::string& name)
{
    if (name.empty() || name.size() > 63 || name.rfind("pg_", 0) == 0 || name == pupilsRole || name == teachersRole) {
        return false;
    }
    // The ranges are written out so that the locale has no say and the bytes of a non-ASCII letter
    // are refused. Line breaks are refused too, which classes() relies on when it splits its lists
    // of names.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-' || c == '@';
    });
}

namespace {

void checkLogin(const std::string& login)
{
    if (!isLoginName(login)) {
        throw std::invalid_argument(
            "\"" + login + "\" cannot be a login: 1 to 63 letters, digits, _ . - or @, not beginning with pg_");
    }
}

void checkClassName(const std::string& name)
{
    // Where char is signed, the bytes of a UTF-8 letter beyond ASCII are negative; without the
    // cast they would pass for control characters.
    const bool control =
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (name.empty() || name.size() > 100 || control) {
        throw std::invalid_argument("a class's name must be 1 to 100 characters without control characters");
    }
}

} // namespace

SchoolAdministration::SchoolAdministration(ServerConnection& administrator) : administrator_(administrator)
{
}

// A name already there is left as it is by ON CONFLICT, and a single statement needs no
// transaction of its own.
void SchoolAdministration::addClass(const std::string& name)
{
    checkClassName(name);
    administrator_.run("INSERT INTO quorbel.classes (name) VALUES ($1) ON CONFLICT (name) DO NOTHING", {name});
}

// A missing class is an exception, not a special number, so callers can use the id unchecked.
int SchoolAdministration::classId(const std::string& name)
{
    const QueryResult found = administrator_.run("SELECT id FROM quorbel.classes WHERE name = $1", {name});
    if (found.rows() == 0) {
        throw SchoolError(FailureKind::Other, "there is no class \"" + name + "\": add it first");
    }
    return found.integer32(0, 0);
}

// Callers hold a transaction open around this, as it takes up to three statements. An existing
// role given no password skips both branches and gets just the GRANT.
void SchoolAdministration::makeLogin(const std::string& login, const std::optional<std::string>& password,
                                     const char* group)
{
    // Role names and passwords cannot be bound to CREATE ROLE: the name is quoted by libpq, the password goes as its
    // verifier.
    const std::string role = administrator_.quotedIdentifier(login);
    // Begins with a space because it is appended straight after LOGIN or the role's name; with no
    // password it is empty and CREATE ROLE stands without the clause.
    const std::string withPassword =
        password ? " PASSWORD " + administrator_.quotedLiteral(administrator_.passwordVerifier(login, *password)) : "";
    if (administrator_.run("SELECT 1 FROM pg_roles WHERE rolname = $1", {login}).rows() == 0) {
        administrator_.runScript("CREATE ROLE " + role + " LOGIN" + withPassword);
    } else if (password) {
        administrator_.runScript("ALTER ROLE " + role + withPassword);
    }
    // Run for old and new roles alike: PostgreSQL answers a membership already held with a notice,
    // not an error.
    administrator_.runScript("GRANT " + administrator_.quotedIdentifier(group) + " TO " + role);
}

void SchoolAdministration::addPupil(const std::string& login, const std::string& className,
                                    const std::optional<std::string>& password)
{
    checkLogin(login);
    ServerTransaction transaction(administrator_);
    // Looked up before the role is made, so that an unknown class ends the command with no role
    // created. In PostgreSQL CREATE ROLE and GRANT belong to the transaction like any other
    // change.
    const int id = classId(className);
    makeLogin(login, password, pupilsRole);
    administrator_.run("INSERT INTO quorbel.pupils (pupil, class_id) VALUES ($1, $2::integer) ON CONFLICT DO NOTHING",
                       {login, std::to_string(id)});
    transaction.commit();
}

void SchoolAdministration::addTeacher(const std::string& login, const std::optional<std::string>& password)
{
    checkLogin(login);
    ServerTransaction transaction(administrator_);
    makeLogin(login, password, teachersRole);
    transaction.commit();
}

void SchoolAdministration::giveClass(const std::string& teacher, const std::string& className)
{
    checkLogin(teacher);
    ServerTransaction transaction(administrator_);
    const int id = classId(className);
    // Selecting from pg_roles gives no row for a login that does not exist, where pg_has_role
    // given an unknown name would raise an error. Both cases end in the same message.
    const QueryResult isTeacher =
        administrator_.run("SELECT 1 FROM pg_roles WHERE rolname = $1 AND pg_has_role(oid, $2, 'MEMBER')",
                           {teacher, std::string(teachersRole)});
    if (isTeacher.rows() == 0) {
        throw SchoolError(FailureKind::Other, "\"" + teacher + "\" is no teacher: add the teacher first");
    }
    administrator_.run(
        "INSERT INTO quorbel.teachers (teacher, class_id) VALUES ($1, $2::integer) ON CONFLICT DO NOTHING",
        {teacher, std::to_string(id)});
    transaction.commit();
}

long long SchoolAdministration::removePupil(const std::string& login)
{
    checkLogin(login);
    ServerTransaction transaction(administrator_);
    // The questions go with their sessions.
    const QueryResult removed =
        administrator_.run("WITH gone AS (DELETE FROM quorbel.sessions WHERE pupil = $1 RETURNING 1) "
                           "SELECT count(*) FROM gone",
                           {login});
    administrator_.run("DELETE FROM quorbel.pupils WHERE pupil = $1", {login});
    // Looks for direct membership, the kind REVOKE takes away. REVOKE on a role that does not
    // exist is an error, so it is run only when this finds a row.
    const QueryResult member =
        administrator_.run("SELECT 1 FROM pg_roles r JOIN pg_auth_members m ON m.member = r.oid "
                           "JOIN pg_roles g ON g.oid = m.roleid WHERE r.rolname = $1 AND g.rolname = $2",
                           {login, std::string(pupilsRole)});
    if (member.rows() != 0) {
        administrator_.runScript("REVOKE " + administrator_.quotedIdentifier(pupilsRole) + " FROM " +
                                 administrator_.quotedIdentifier(login));
    }
    transaction.commit();
    return removed.integer(0, 0);
}

std::vector<ClassRoll> SchoolAdministration::classes()
{
    // Subqueries rather than joins, as joining pupils, teachers and sessions would multiply the
    // rows and spoil the count. string_agg over no rows is NULL, which coalesce turns into an
    // empty text.
    const QueryResult rows = administrator_.run(
        "SELECT c.name, "
        "  coalesce((SELECT string_agg(p.pupil::text, E'\\n' ORDER BY p.pupil) FROM quorbel.pupils p "
        "            WHERE p.class_id = c.id), ''), "
        "  coalesce((SELECT string_agg(t.teacher::text, E'\\n' ORDER BY t.teacher) FROM quorbel.teachers t "
        "            WHERE t.class_id = c.id), ''), "
        "  (SELECT count(*) FROM quorbel.sessions s WHERE s.class_id = c.id) "
        "FROM quorbel.classes c ORDER BY c.name LIMIT 10000");
    std::vector<ClassRoll> classes;
    for (int row = 0; row < rows.rows(); ++row) {
        ClassRoll roll;
        roll.name = rows.text(row, 0);
        // A login holds no line break: the names come one a line.
        for (const int column : {1, 2}) {
            const std::string lines = rows.text(row, column);
            std::vector<std::string>& names = column == 1 ? roll.pupils : roll.teachers;
            std::size_t start = 0;
            // For "ann\nbob" the first turn finds the break at 3, takes "ann" and goes on at 4;
            // the second finds none, so min gives the length 7, takes "bob" and start becomes 8,
            // which ends the loop. An empty text gives no names.
            while (start < lines.size()) {
                const std::size_t end = std::min(lines.find('\n', start), lines.size());
                names.push_back(lines.substr(start, end - start));
                start = end + 1;
            }
        }
        roll.sessions = rows.integer(row, 3);
        classes.push_back(std::move(roll));
    }
    return classes;
}

} // namespace quorbel::school
