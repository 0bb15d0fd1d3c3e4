#pragma once

#include "school/ConnectionTarget.h"
#include "school/module/TeacherViews.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quorbel::school {

class ServerConnection;
class Wakeup;

// What a teacher reads of the school's server, as the teacher's login role: the classes it was given, and of each the
// same views as a class's files give, worked out by the server (grouped in SQL, through its indexes) so that a class
// of a school year comes back in milliseconds. Every answer is bounded in rows and time. It waits on the network:
// call it off the user-interface thread, from one thread at a time. Throws SchoolError: NoRight for a class the
// teacher was not given (or that does not exist: the teacher cannot tell which).
class SchoolReader {
public:
    // `interrupt`, when given, breaks off any wait for the server at once (Interrupted): the window that asked has
    // gone. It must outlive the reader.
    explicit SchoolReader(ConnectionTarget target, std::size_t mostSessions = 20000, const Wakeup* interrupt = nullptr);
    ~SchoolReader();
    SchoolReader(const SchoolReader&) = delete;
    SchoolReader& operator=(const SchoolReader&) = delete;

    // Connects now, rather than at the first reading.
    void connect();
    // By name.
    std::vector<SchoolClass> classes();
    // Newest first, at most mostSessions.
    std::vector<ServerSession> sessions(const ClassQuery& query);
    // The session's questions with their picks, in the order asked; none for a session the teacher may not read.
    std::vector<history::QuestionRecord> questionsOf(const std::string& uuid);
    // Every pupil of the class (also those without a session in the period) and every pupil with sessions in it,
    // by login.
    std::vector<ChildTally> children(const ClassQuery& query);
    // By operation, then the operands.
    std::vector<FactTally> facts(const ClassQuery& query);
    // Every asking that counts of the sessions the query takes, in no order, at most mostSessions × 100: for a fact
    // table of the class made as from its files, so that the views read the same rules (a fact's state from its
    // last askings and their times, the last four weeks against the time before, each child's facts).
    std::vector<ServerAttempt> attempts(const ClassQuery& query);

    // The statements behind the views, with their parameters for a query of the class `classId`: for a look at
    // their plans (EXPLAIN).
    struct Statement {
        std::string sql;
        std::vector<std::optional<std::string>> parameters;
    };
    std::vector<Statement> statements(const ClassQuery& query, int classId) const;

private:
    ServerConnection& connection();
    int classId(const std::string& name);
    template <typename Read>
    auto reading(Read read);

    ConnectionTarget target_;
    std::size_t mostSessions_;
    const Wakeup* interrupt_;
    std::unique_ptr<ServerConnection> connection_;
};

} // namespace quorbel::school
