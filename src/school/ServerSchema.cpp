/*
 * Brings the server's database to a given version of its layout by running numbered SQL steps in
 * order, and tells which version it has. A first transaction creates what the steps build on: the
 * two group roles, the schema and the table that records the versions. Each step then runs in a
 * transaction of its own together with its record, so the record and the layout cannot disagree,
 * and a set-up that broke off goes on where it stopped. Each transaction takes the same advisory
 * lock before it looks at the version, which keeps two set-ups from running one step twice.
 */
#include "school/ServerSchema.h"

#include "school/ServerConnection.h"

#include <array>
#include <string>
#include <string_view>

namespace quorbel::school {

namespace {

// Set-ups of one database wait for each other.
constexpr const char* setUpLock = "SELECT pg_advisory_xact_lock(7261346107)";

// The first layout. Who may do what is the server's to enforce: each pupil's login role, a member of quorbel_pupils,
// adds and completes its own sessions (the role is the row's `pupil`, session_user, which SET ROLE cannot change) in
// a class it belongs to, and reads nothing of anyone else's; each teacher's, a member of quorbel_teachers, reads the
// classes it was given and changes nothing. The administrator, who owns the tables, is not bound by the policies.
// A question carries its session's pupil, class and start, held equal to the session's by the foreign key, so that
// its rights and the facts of a class are decided on the question itself, through one index.
constexpr std::string_view version1 = R"sql(
CREATE TABLE quorbel.classes (
    id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name text NOT NULL UNIQUE CHECK (length(name) BETWEEN 1 AND 100)
);
CREATE TABLE quorbel.pupils (
    pupil name NOT NULL,
    class_id integer NOT NULL REFERENCES quorbel.classes ON DELETE CASCADE,
    PRIMARY KEY (pupil, class_id)
);
CREATE INDEX pupils_by_class ON quorbel.pupils (class_id);
CREATE TABLE quorbel.teachers (
    teacher name NOT NULL,
    class_id integer NOT NULL REFERENCES quorbel.classes ON DELETE CASCADE,
    PRIMARY KEY (teacher, class_id)
);
CREATE TABLE quorbel.sessions (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    uuid uuid NOT NULL UNIQUE,
    pupil name NOT NULL DEFAULT session_user,
    class_id integer NOT NULL REFERENCES quorbel.classes,
    child text NOT NULL DEFAULT '' CHECK (length(child) <= 200),
    started_at timestamptz NOT NULL,
    ended_at timestamptz,
    smallest integer NOT NULL,
    largest integer NOT NULL,
    problems integer NOT NULL CHECK (problems BETWEEN 0 AND 1000),
    operations smallint NOT NULL CHECK (operations BETWEEN 0 AND 15),
    outcome text NOT NULL CHECK (outcome IN ('running', 'finished', 'left')),
    certificate_name text NOT NULL DEFAULT '' CHECK (length(certificate_name) <= 200),
    question_count integer NOT NULL DEFAULT 0,
    right_first_try integer NOT NULL DEFAULT 0,
    percentage text NOT NULL DEFAULT '' CHECK (length(percentage) <= 20),
    grade text NOT NULL DEFAULT '' CHECK (length(grade) <= 20),
    elapsed_ms bigint NOT NULL DEFAULT 0,
    questions_recorded integer NOT NULL CHECK (questions_recorded BETWEEN 0 AND 1000),
    answered integer NOT NULL,
    first_pick_right integer NOT NULL,
    first_pick_ms_sum bigint NOT NULL,
    tally_asked integer[] NOT NULL CHECK (cardinality(tally_asked) = 4),
    tally_right integer[] NOT NULL CHECK (cardinality(tally_right) = 4),
    tally_answered integer[] NOT NULL CHECK (cardinality(tally_answered) = 4),
    tally_ms bigint[] NOT NULL CHECK (cardinality(tally_ms) = 4),
    received_at timestamptz NOT NULL DEFAULT now(),
    UNIQUE (id, pupil, class_id, started_at)
);
CREATE INDEX sessions_by_class ON quorbel.sessions (class_id, started_at);
CREATE INDEX sessions_by_pupil ON quorbel.sessions (pupil, started_at);
CREATE TABLE quorbel.questions (
    session_id bigint NOT NULL,
    number smallint NOT NULL CHECK (number BETWEEN 1 AND 1000),
    pupil name NOT NULL DEFAULT session_user,
    class_id integer NOT NULL,
    started_at timestamptz NOT NULL,
    sentence text NOT NULL CHECK (length(sentence) <= 2000),
    operation smallint NOT NULL CHECK (operation BETWEEN 1 AND 4),
    operand_a integer NOT NULL,
    operand_b integer NOT NULL,
    correct_answer integer NOT NULL,
    offered integer[] NOT NULL CHECK (cardinality(offered) = 4),
    correct_position smallint NOT NULL CHECK (correct_position BETWEEN 1 AND 4),
    pick_positions smallint[] NOT NULL DEFAULT '{}',
    pick_values integer[] NOT NULL DEFAULT '{}',
    pick_right boolean[] NOT NULL DEFAULT '{}',
    pick_ms bigint[] NOT NULL DEFAULT '{}',
    first_pick_right boolean,
    first_pick_ms bigint,
    next_ms bigint,
    passed boolean NOT NULL DEFAULT false,
    PRIMARY KEY (session_id, number),
    FOREIGN KEY (session_id, pupil, class_id, started_at)
        REFERENCES quorbel.sessions (id, pupil, class_id, started_at) ON DELETE CASCADE ON UPDATE CASCADE,
    CHECK (cardinality(pick_positions) = cardinality(pick_values) AND cardinality(pick_values) = cardinality(pick_right)
           AND cardinality(pick_right) = cardinality(pick_ms) AND cardinality(pick_ms) <= 100)
);
CREATE INDEX questions_by_fact ON quorbel.questions (class_id, operation, operand_a, operand_b)
    INCLUDE (pupil, started_at, number, first_pick_right, first_pick_ms);

ALTER TABLE quorbel.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE quorbel.pupils ENABLE ROW LEVEL SECURITY;
ALTER TABLE quorbel.teachers ENABLE ROW LEVEL SECURITY;
ALTER TABLE quorbel.sessions ENABLE ROW LEVEL SECURITY;
ALTER TABLE quorbel.questions ENABLE ROW LEVEL SECURITY;

REVOKE ALL ON SCHEMA quorbel FROM PUBLIC;
GRANT USAGE ON SCHEMA quorbel TO quorbel_pupils, quorbel_teachers;
GRANT SELECT ON quorbel.schema_version TO quorbel_pupils, quorbel_teachers;

GRANT SELECT ON quorbel.classes, quorbel.pupils TO quorbel_pupils;
GRANT SELECT, INSERT ON quorbel.sessions TO quorbel_pupils;
GRANT UPDATE (child, ended_at, smallest, largest, problems, operations, outcome, certificate_name, question_count,
              right_first_try, percentage, grade, elapsed_ms, questions_recorded, answered, first_pick_right,
              first_pick_ms_sum, tally_asked, tally_right, tally_answered, tally_ms, received_at)
    ON quorbel.sessions TO quorbel_pupils;
GRANT SELECT, INSERT, DELETE ON quorbel.questions TO quorbel_pupils;
CREATE POLICY pupil_membership ON quorbel.pupils FOR SELECT TO quorbel_pupils
    USING (pupil = session_user);
CREATE POLICY pupil_classes ON quorbel.classes FOR SELECT TO quorbel_pupils
    USING (id IN (SELECT class_id FROM quorbel.pupils WHERE pupil = session_user));
CREATE POLICY pupil_reads_own ON quorbel.sessions FOR SELECT TO quorbel_pupils
    USING (pupil = session_user);
CREATE POLICY pupil_adds_own ON quorbel.sessions FOR INSERT TO quorbel_pupils
    WITH CHECK (pupil = session_user AND class_id IN (SELECT class_id FROM quorbel.pupils WHERE pupil = session_user));
CREATE POLICY pupil_completes_own ON quorbel.sessions FOR UPDATE TO quorbel_pupils
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
CREATE POLICY pupil_reads_own ON quorbel.questions FOR SELECT TO quorbel_pupils
    USING (pupil = session_user);
CREATE POLICY pupil_adds_own ON quorbel.questions FOR INSERT TO quorbel_pupils
    WITH CHECK (pupil = session_user);
CREATE POLICY pupil_replaces_own ON quorbel.questions FOR DELETE TO quorbel_pupils
    USING (pupil = session_user);

GRANT SELECT ON quorbel.classes, quorbel.pupils, quorbel.teachers, quorbel.sessions, quorbel.questions
    TO quorbel_teachers;
CREATE POLICY teacher_given ON quorbel.teachers FOR SELECT TO quorbel_teachers
    USING (teacher = session_user);
CREATE POLICY teacher_reads_class ON quorbel.classes FOR SELECT TO quorbel_teachers
    USING (id IN (SELECT class_id FROM quorbel.teachers WHERE teacher = session_user));
CREATE POLICY teacher_reads_class ON quorbel.pupils FOR SELECT TO quorbel_teachers
    USING (class_id IN (SELECT class_id FROM quorbel.teachers WHERE teacher = session_user));
CREATE POLICY teacher_reads_class ON quorbel.sessions FOR SELECT TO quorbel_teachers
    USING (class_id IN (SELECT class_id FROM quorbel.teachers WHERE teacher = session_user));
CREATE POLICY teacher_reads_class ON quorbel.questions FOR SELECT TO quorbel_teachers
    USING (class_id IN (SELECT class_id FROM quorbel.teachers WHERE teacher = session_user));

-- Only Quorbel's roles may connect to its database, and no one may make tables there but its owner.
DO $$
BEGIN
    EXECUTE format('REVOKE CONNECT, TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO quorbel_pupils, quorbel_teachers', current_database());
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
)sql";

// Quorbel Progress makes a class's fact table of every asking that counts, which is a question answered with a pick or
// passed: with `passed` in the index, the class's askings are read through the index alone, never the whole table.
constexpr std::string_view version2 = R"sql(
DROP INDEX quorbel.questions_by_fact;
CREATE INDEX questions_by_fact ON quorbel.questions (class_id, operation, operand_a, operand_b)
    INCLUDE (pupil, started_at, number, first_pick_right, first_pick_ms, passed);
)sql";

// The askings name their session by its number (a pupil's two sessions may begin in the same millisecond): with
// `session_id` in the index, they are still read through the index alone.
constexpr std::string_view version3 = R"sql(
DROP INDEX quorbel.questions_by_fact;
CREATE INDEX questions_by_fact ON quorbel.questions (class_id, operation, operand_a, operand_b)
    INCLUDE (pupil, started_at, session_id, number, first_pick_right, first_pick_ms, passed);
)sql";

// The step at index n - 1 takes the layout from version n - 1 to n, so the order matters: the
// second step drops an index that the first one made. A new step goes at the end, together with a
// raised constant; a constant raised alone would leave an empty step at the end, which would still
// be recorded as done. A step already recorded in a database is not run there again, so a later
// edit of its text does not reach that database.
constexpr std::array<std::string_view, currentServerSchemaVersion> steps{version1, version2, version3};

// Opens no transaction itself. For the answer to stay true while the caller acts on it, the caller
// must already hold the set-up lock within one.
int versionInTransaction(ServerConnection& connection)
{
    // to_regclass gives NULL for a table that does not exist, where naming the table directly
    // would be an error and would spoil the transaction around it.
    const QueryResult found = connection.run("SELECT to_regclass('quorbel.schema_version') IS NOT NULL");
    if (!found.boolean(0, 0)) {
        // No table of versions means that nothing has been set up yet.
        return 0;
    }
    // The table exists but is empty between the first transaction of a set-up and its first step;
    // max then gives NULL, which is turned into 0.
    const QueryResult version = connection.run("SELECT coalesce(max(version), 0) FROM quorbel.schema_version");
    return version.integer32(0, 0);
}

void refuseLaterVersion(int found)
{
    // An equal or earlier version passes. A later one was made by a newer program, whose layout
    // these steps know nothing of.
    if (found > currentServerSchemaVersion) {
        throw SchoolError(FailureKind::Other,
                          "the server's schema has version " + std::to_string(found) + ", later than this program's " +
                              std::to_string(currentServerSchemaVersion) + ": it was left as it is");
    }
}

} // namespace

// Raises the layout to `version` and never lowers it: a database already further on keeps what it
// has. With 0, only the roles, the schema and the table of versions are made. A version above
// currentServerSchemaVersion ends in an out_of_range exception from steps.at, after the known
// steps have been committed.
void setUpServerTo(ServerConnection& administrator, int version)
{
    {
        // Begun before the lock is taken, because the lock lasts until its transaction ends;
        // outside one it would be gone again as soon as the SELECT was over.
        ServerTransaction transaction(administrator);
        administrator.run(setUpLock);
        // Comes before anything is created, so a database with a later layout is left untouched.
        refuseLaterVersion(versionInTransaction(administrator));
        // The roles must be there before the first step, whose grants and policies name them.
        for (const char* role : {pupilsRole, teachersRole}) {
            // Roles belong to the whole server and not to one database, so they may be there
            // already from a set-up of another one. CREATE ROLE has no IF NOT EXISTS, hence the
            // question first.
            if (administrator.run("SELECT 1 FROM pg_roles WHERE rolname = $1", {role}).rows() == 0) {
                // CREATE ROLE takes no bound parameters, so the name is put into the text as a
                // quoted identifier. NOLOGIN makes it a group: people log in with roles of their
                // own that are members of it.
                administrator.runScript("CREATE ROLE " + administrator.quotedIdentifier(role) + " NOLOGIN");
            }
        }
        // The first step grants reading rights on schema_version, so the table has to exist before
        // it. On a later run both statements find their object and change nothing.
        administrator.runScript("CREATE SCHEMA IF NOT EXISTS quorbel;"
                                "CREATE TABLE IF NOT EXISTS quorbel.schema_version ("
                                "    version integer PRIMARY KEY,"
                                "    applied_at timestamptz NOT NULL DEFAULT now())");
        // Committed apart from the steps, so the roles and the table of versions remain even if
        // the first step fails.
        transaction.commit();
    }
    // With a transaction for each step, a failure in step 3 leaves steps 1 and 2 in place and
    // recorded, and the next run begins with step 3.
    for (int next = 1; next <= version; ++next) {
        ServerTransaction transaction(administrator);
        // The last commit released the lock, so it is taken again. Waiting for it is a statement
        // like any other and falls under the connection's statement limit.
        administrator.run(setUpLock);
        // Read again under the lock, since another set-up may have run steps between two of these
        // transactions.
        const int found = versionInTransaction(administrator);
        refuseLaterVersion(found);
        // Leaving the pass early destroys the transaction without a commit; the ROLLBACK undoes
        // nothing, as nothing was changed, but it frees the lock. With version 2 found and 3
        // wanted, passes 1 and 2 end here and pass 3 does the work.
        if (found >= next) {
            continue;
        }
        // A step holds several statements, which only runScript can send. If one of them fails,
        // the exception leaves this block and the whole step is rolled back.
        administrator.runScript(steps.at(static_cast<std::size_t>(next - 1)));
        // Written in the same transaction as the step, so both are kept or neither is. The version
        // is the table's primary key, so a second record of the same step would be refused. The
        // cast is there because parameters travel as text.
        administrator.run("INSERT INTO quorbel.schema_version (version) VALUES ($1::integer)", {std::to_string(next)});
        transaction.commit();
    }
}

// May be run again at any time: on a database that is up to date it finds each step recorded and
// adds nothing.
void setUpServer(ServerConnection& administrator)
{
    setUpServerTo(administrator, currentServerSchemaVersion);
}

// Takes no lock and opens no transaction, so during a set-up it may give a version that is about
// to be passed. Pupils and teachers can ask as well, since the first step lets both groups read
// the table of versions.
int serverSchemaVersion(ServerConnection& connection)
{
    return versionInTransaction(connection);
}

} // namespace quorbel::school
