#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorbel::school {

class ServerConnection;

// A class as the administrator sees it.
struct ClassRoll {
    std::string name;
    std::vector<std::string> pupils;
    std::vector<std::string> teachers;
    long long sessions = 0;
};

// Whether a text can be a pupil's or a teacher's login role: 1 to 63 letters, digits, "_", ".", "-" or "@", not
// beginning with "pg_" (the server's own) and not one of Quorbel's group roles.
bool isLoginName(const std::string& name);

// The administrator's commands, on a connection of the database's owner (who may make roles). Each is one
// transaction; each may be given again and changes nothing the second time. Throws SchoolError, and
// std::invalid_argument for a name that cannot be a class or a login.
class SchoolAdministration {
public:
    explicit SchoolAdministration(ServerConnection& administrator);

    void addClass(const std::string& name);
    // Makes the login role if there is none, a member of quorbel_pupils, in the class. A password given is kept by
    // the server as its SCRAM verifier only; without one the role logs in as pg_hba.conf says (a client certificate,
    // Kerberos) or by a password set later. An existing role keeps its password unless one is given.
    void addPupil(const std::string& login, const std::string& className,
                  const std::optional<std::string>& password = std::nullopt);
    void addTeacher(const std::string& login, const std::optional<std::string>& password = std::nullopt);
    void giveClass(const std::string& teacher, const std::string& className);
    // Every session and question of the pupil, and its places in classes, are deleted, and it is no longer a pupil;
    // its login role is left to the server's administrator (DROP ROLE). Gives the number of sessions deleted.
    long long removePupil(const std::string& login);
    std::vector<ClassRoll> classes();

private:
    void makeLogin(const std::string& login, const std::optional<std::string>& password, const char* group);
    int classId(const std::string& name);

    ServerConnection& administrator_;
};

} // namespace quorbel::school
