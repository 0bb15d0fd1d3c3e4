// The server's schema, what each role may do there (enforced by the server itself), and how a connection fails.
#include "school/SchoolReader.h"
#include "school/SessionUpload.h"

#include "LoopbackPort.h"
#include "SchoolTestSupport.h"

namespace quorbel::school::testing {
namespace {

using history::SessionOutcome;

// A finished session stored by a pupil, for the tests of rights.
class PupilsOfTwoClasses : public SchoolServerTest {
protected:
    // Leaves two sessions and nine questions for the tests to count: Ann's session of five
    // questions in class 4a and Bob's of four in 4b. A change to these numbers must be carried
    // into the counts below.
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for here before the school is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The order matters: the refused statements further down name Bob's class and Bob's
        // session by the id 2, so his must be made second.
        school().addClass("4a");
        school().addClass("4b");
        school().addPupil("ann", "4a");
        school().addPupil("bob", "4b");
        // Each pupil stores over a connection under its own login, so that the rights tested below
        // work on rows belonging to two different roles.
        auto ann = school().connect("ann");
        storeSessions(*ann, "4a", outgoing({makeSession(5, SessionOutcome::Finished)}, "Ann"));
        auto bob = school().connect("bob");
        // Kept in the fixture because tests look for this session by its uuid, or send it again as
        // Ann.
        bobsSession = makeSession(4, SessionOutcome::Finished);
        storeSessions(*bob, "4b", outgoing({bobsSession}, "Bob"));
    }

    // Runs a statement that is expected to be refused and gives the kind of the refusal. A
    // statement the server takes fails the test even where the expected kind is Other, the value
    // returned then.
    FailureKind failureOf(ServerConnection& connection, const std::string& sql)
    {
        try {
            connection.run(sql);
        } catch (const SchoolError& error) {
            return error.kind();
        }
        // FAIL cannot be used here, since it returns without a value; ADD_FAILURE records the
        // failure and lets the function go on to its return.
        ADD_FAILURE() << "the server took: " << sql;
        return FailureKind::Other;
    }

    history::SessionWithQuestions bobsSession;
};

TEST_F(SchoolServerTest, SetUpMakesTheSchemaOnceAndRefusesALaterOne)
{
    auto admin = school().administrator();
    EXPECT_EQ(serverSchemaVersion(*admin), currentServerSchemaVersion);
    setUpServer(*admin);
    // The set-up on a database already up to date must add nothing: at version 3 the table has
    // three rows, one for each version, and a step recorded twice would make the count differ.
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.schema_version"), currentServerSchemaVersion);

    // A version far beyond the program's own stands for a server set up by a later program; the
    // set-up must throw instead of working on a schema it does not know.
    admin->run("INSERT INTO quorbel.schema_version (version) VALUES (99)");
    try {
        setUpServer(*admin);
        FAIL() << "a later schema was taken";
    } catch (const SchoolError& error) {
        EXPECT_NE(error.detail().find("version 99, later than this program's"), std::string::npos) << error.detail();
    }
}

// A server set up at the first version is brought up to date: the questions' index by fact then holds whether a
// question was passed and its session's number.
TEST_F(SchoolServerTest, TheFirstVersionIsBroughtUpToDate)
{
    auto postgres = school().administrator("postgres");
    // The school's own database is already at the current version, so the old schema gets a
    // database of its own, named after the school's.
    postgres->runScript("CREATE DATABASE " + school().name() + "_v1");
    auto admin = school().administrator(school().name() + "_v1");
    setUpServerTo(*admin, 1);
    // PostgreSQL gives the index back as the text of its CREATE INDEX statement, so a column is
    // looked for by its name in that text.
    const std::string index = "SELECT indexdef FROM pg_indexes WHERE indexname = 'questions_by_fact'";
    // Checked before the upgrade too, so that finding the column afterwards proves the upgrade put
    // it there.
    EXPECT_EQ(admin->run(index).text(0, 0).find("passed"), std::string::npos);
    setUpServer(*admin);
    // The number is written out, so a further schema version needs this line changed as well.
    EXPECT_EQ(serverSchemaVersion(*admin), 3);
    for (const char* column : {"passed", "session_id"}) {
        EXPECT_NE(admin->run(index).text(0, 0).find(column), std::string::npos) << admin->run(index).text(0, 0);
    }
}

TEST_F(SchoolServerTest, OnlyQuorbelsRolesMayConnectToItsDatabase)
{
    auto admin = school().administrator();
    // The role can log in and its password is right, but it is made without addPupil or
    // addTeacher. The refusal must therefore be NoRight; WrongCredential would mean the test had
    // failed at the password and shown nothing about rights.
    admin->runScript("CREATE ROLE " + school().login("stranger") + " LOGIN PASSWORD " +
                     admin->quotedLiteral(admin->passwordVerifier(school().login("stranger"), "pw")));
    school().writePasswordFile("stranger", "pw");
    try {
        school().connect("stranger");
        FAIL() << "a role of no pupil and no teacher connected";
    } catch (const SchoolError& error) {
        EXPECT_EQ(error.kind(), FailureKind::NoRight) << error.what();
    }
}

TEST_F(PupilsOfTwoClasses, APupilSeesItsOwnSessionsOnly)
{
    auto ann = school().connect("ann");
    // The query has no condition on the pupil, so it is the server that leaves out Bob's session,
    // and below it his four questions.
    EXPECT_EQ(ann->run("SELECT count(*) FROM quorbel.sessions").integer(0, 0), 1);
    EXPECT_EQ(ann->run("SELECT count(*) FROM quorbel.questions").integer(0, 0), 5);
    // Naming the hidden row exactly gives no error, just no rows, so Ann cannot tell it from a
    // session that does not exist.
    EXPECT_EQ(ann->run("SELECT count(*) FROM quorbel.sessions WHERE uuid = $1::uuid", {bobsSession.session.uuid})
                  .integer(0, 0),
              0);
    EXPECT_EQ(ann->run("SELECT count(*) FROM quorbel.classes").integer(0, 0), 1);
    EXPECT_EQ(ann->run("SELECT count(*) FROM quorbel.pupils").integer(0, 0), 1);
    // Nothing of Bob's was hidden from the administrator.
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 2);
}

TEST_F(PupilsOfTwoClasses, APupilCannotChangeOrRemoveAnothersSessions)
{
    auto ann = school().connect("ann");
    // Rows the role may not see are passed over silently, so the statement succeeds; RETURNING
    // gives one row for each session changed, and none is the proof.
    const auto changed = ann->run("UPDATE quorbel.sessions SET grade = 'A' WHERE uuid = $1::uuid RETURNING 1",
                                  {bobsSession.session.uuid});
    EXPECT_EQ(changed.rows(), 0);
    EXPECT_EQ(ann->run("DELETE FROM quorbel.questions WHERE pupil <> session_user RETURNING 1").rows(), 0);
    // Counted as administrator, because Ann would not see a loss among Bob's rows: her five and
    // his four make nine.
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions"), 9);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions WHERE grade = 'A'"), 0);
}

struct Forbidden {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char* name;
    std::string sql; // as Ann, with {BOB} standing for Bob's login
    FailureKind kind;
};

// Each row of the table runs with the fixture set up anew, so what one statement does cannot reach
// the next.
class PupilRefused : public PupilsOfTwoClasses, public ::testing::WithParamInterface<Forbidden> {};

TEST_P(PupilRefused, ByTheServer)
{
    auto ann = school().connect("ann");
    std::string sql = GetParam().sql;
    // Replaces the first placeholder only, its five characters, so a row may hold {BOB} once at
    // most. The login is filled in here because it is known only once the school exists.
    if (const auto at = sql.find("{BOB}"); at != std::string::npos) {
        sql.replace(at, 5, school().login("bob"));
    }
    EXPECT_EQ(failureOf(*ann, sql), GetParam().kind) << sql;
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 2);
}

// The column list is left open on purpose: a row either closes it at once or adds the pupil column
// first.
const std::string newSession = "INSERT INTO quorbel.sessions (uuid, class_id, started_at, smallest, largest, problems, "
                               "operations, outcome, questions_recorded, answered, first_pick_right, "
                               "first_pick_ms_sum, tally_asked, tally_right, tally_answered, tally_ms";

// Each row should break one rule only. WritingAsAnother, for example, takes its class id from the
// classes Ann can see, so the pupil alone is wrong. Removing sessions is refused outright, while
// removing questions, as tested above, is allowed but reaches none of another's. The last row
// expects Other because a key of the table stops it and not a missing right.
INSTANTIATE_TEST_SUITE_P(
    Table, PupilRefused,
    ::testing::Values(
        Forbidden{"WritingAsAnother",
                  (newSession + ", pupil) SELECT gen_random_uuid(), id, now(), 1, 9, 1, 1, 'left', 0, 0, 0, 0, "
                                "'{0,0,0,0}', '{0,0,0,0}', '{0,0,0,0}', '{0,0,0,0}', '{BOB}' FROM quorbel.classes"),
                  FailureKind::NoRight},
        Forbidden{"WritingIntoAnotherClass",
                  // Bob's class, whose id Ann cannot read.
                  newSession + ") SELECT gen_random_uuid(), 2, now(), 1, 9, 1, 1, 'left', 0, 0, 0, 0, '{0,0,0,0}', "
                               "'{0,0,0,0}', '{0,0,0,0}', '{0,0,0,0}'",
                  FailureKind::NoRight},
        Forbidden{"MovingItsSessionToAnother", "UPDATE quorbel.sessions SET pupil = '{BOB}'", FailureKind::NoRight},
        Forbidden{"RemovingSessions", "DELETE FROM quorbel.sessions", FailureKind::NoRight},
        Forbidden{"ReadingTheTeachers", "SELECT * FROM quorbel.teachers", FailureKind::NoRight},
        Forbidden{"AddingItselfToAClass", "INSERT INTO quorbel.pupils VALUES (session_user, 1)", FailureKind::NoRight},
        Forbidden{"MakingATable", "CREATE TABLE quorbel.mine (x integer)", FailureKind::NoRight},
        Forbidden{"MakingATableInPublic", "CREATE TABLE public.mine (x integer)", FailureKind::NoRight},
        Forbidden{"MakingATemporaryTable", "CREATE TEMPORARY TABLE mine (x integer)", FailureKind::NoRight},
        // Bob's session by its id, which Ann cannot see: the questions' key holds each to its session's pupil.
        Forbidden{"AddingAQuestionToAnothersSession",
                  "INSERT INTO quorbel.questions (session_id, class_id, started_at, number, sentence, operation, "
                  "operand_a, operand_b, correct_answer, offered, correct_position) SELECT 2, 2, now(), 9, 'x', 1, 1, "
                  "1, 2, '{2,3,4,5}', 1",
                  FailureKind::Other}),
    [](const ::testing::TestParamInfo<Forbidden>& row) { return std::string(row.param.name); });

TEST_F(PupilsOfTwoClasses, APupilSendingToAClassNotItsOwnIsRefused)
{
    auto ann = school().connect("ann");
    try {
        // Ann belongs to 4a only. The count afterwards shows that the refused batch left no
        // session behind.
        storeSessions(*ann, "4b", outgoing({makeSession(2, SessionOutcome::Finished)}, "Ann"));
        FAIL() << "stored in another class";
    } catch (const SchoolError& error) {
        EXPECT_EQ(error.kind(), FailureKind::NoRight);
    }
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 2);
}

TEST_F(PupilsOfTwoClasses, AnothersSessionCopiedToAPupilsHistoryIsStoredOnceAsTheOthers)
{
    // Ann must be able to send to 4b, or the upload would be refused for its class and never reach
    // the question of whose session it is.
    school().addPupil("ann", "4b");
    auto ann = school().connect("ann");
    const BatchStored stored = storeSessions(*ann, "4b", outgoing({bobsSession}, "Ann"));
    // A uuid already stored by another pupil is no error: the one session sent is counted in the
    // last figure alone, and the row stays Bob's.
    EXPECT_EQ(stored, (BatchStored{0, 0, 1}));
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions WHERE pupil = '" + school().login("bob") + "'"), 1);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 2);
}

TEST_F(PupilsOfTwoClasses, RemovingAPupilDeletesItsDataAloneAndEndsItsSending)
{
    auto admin = school().administrator();
    // Takes the full login on the server, not the short name that the test's helpers use.
    EXPECT_EQ(SchoolAdministration(*admin).removePupil(school().login("ann")), 1);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 1);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions"), 4);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.pupils"), 1);
    // Connecting and storing are both inside the try, so the test holds whichever of the two the
    // server refuses.
    try {
        auto ann = school().connect("ann");
        storeSessions(*ann, "4a", outgoing({makeSession(2, SessionOutcome::Finished)}, "Ann"));
        FAIL() << "a removed pupil still sent";
    } catch (const SchoolError& error) {
        EXPECT_EQ(error.kind(), FailureKind::NoRight) << error.what();
    }
    // Removing a pupil who is already gone does not throw; it gives 0.
    EXPECT_EQ(SchoolAdministration(*admin).removePupil(school().login("ann")), 0);
}

// How each way a connection fails is told to the user.
struct ConnectionCase {
    const char* name;
    // Spoils one thing, either in the target or in the password file it points to, between a
    // connection that works and the one that must fail.
    std::function<void(SchoolDatabase&, ConnectionTarget&)> change;
    FailureKind kind;
};

class FailingConnection : public SchoolServerTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(FailingConnection, IsToldByItsKind)
{
    school().addClass("4a");
    school().addPupil("ann", "4a");
    ConnectionTarget target = school().target("ann");
    // The unchanged target must connect first, and over TLS; otherwise any fault in the set-up
    // could pass for the failure being tested.
    ASSERT_TRUE(ServerConnection::open(target)->usesTls());
    GetParam().change(school(), target);
    try {
        ServerConnection::open(target);
        FAIL() << "connected";
    } catch (const SchoolError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingConnection,
    ::testing::Values(
        ConnectionCase{"WrongPassword",
                       [](SchoolDatabase& school, ConnectionTarget&) { school.writePasswordFile("ann", "guessed"); },
                       FailureKind::WrongCredential},
        ConnectionCase{"NoPassword",
                       [](SchoolDatabase& school, ConnectionTarget& target) {
                           // No password was ever written for this name, so the connection finds
                           // none to offer.
                           target.passwordFile = school.passwordFile("nobody");
                       },
                       FailureKind::WrongCredential},
        ConnectionCase{"UnknownLogin",
                       [](SchoolDatabase& school, ConnectionTarget& target) {
                           // The unknown login is given a password, so that this differs from the
                           // case above; it is still told as a wrong credential, the same as a
                           // wrong password for a real login.
                           target.user = school.login("nobody");
                           school.writePasswordFile("nobody", "pw");
                           target.passwordFile = school.passwordFile("nobody");
                       },
                       FailureKind::WrongCredential},
        ConnectionCase{"AnotherCertificateAuthority",
                       [](SchoolDatabase& school, ConnectionTarget& target) {
                           target.caCertificate = school.server().otherCaCertificate();
                       },
                       FailureKind::TlsRefused},
        ConnectionCase{"AnotherNameThanTheCertificates",
                       [](SchoolDatabase&, ConnectionTarget& target) { target.host = "127.0.0.1"; },
                       FailureKind::TlsRefused},
        ConnectionCase{"NoCertificateAuthority",
                       [](SchoolDatabase& school, ConnectionTarget& target) {
                           // Used only to get a path in the test's folder where no file exists;
                           // the missing certificate must stop the connection instead of letting
                           // it go on unverified.
                           target.caCertificate = school.passwordFile("missing-ca");
                       },
                       FailureKind::TlsRefused},
        ConnectionCase{"NothingListening",
                       [](SchoolDatabase&, ConnectionTarget& target) {
                           // Static, so that the object outlives this call: the connection is
                           // opened after the change has returned, and a local one would be gone
                           // by then.
                           static const quorbel::testing::ClosedPort closed;
                           target.port = closed.port();
                       },
                       FailureKind::Unreachable},
        ConnectionCase{"NoSuchDatabase", [](SchoolDatabase&, ConnectionTarget& target) { target.database = "nowhere"; },
                       FailureKind::Other}),
    [](const ::testing::TestParamInfo<ConnectionCase>& row) { return std::string(row.param.name); });

TEST_F(SchoolServerTest, TheTeachersQueriesUseTheIndexes)
{
    school().addClass("4a");
    school().addPupil("ann", "4a");
    school().addTeacher("lee", {"4a"});
    auto ann = school().connect("ann");
    storeSessions(*ann, "4a", outgoing({makeSession(10, SessionOutcome::Finished)}, "Ann"));
    auto admin = school().administrator();
    admin->runScript("ANALYZE");
    // Only one class was added, so the query needs no condition to give its id.
    const int classId = static_cast<int>(school().count("SELECT id FROM quorbel.classes"));

    auto lee = school().connect("lee");
    // With so few rows the planner reads whole tables; here it must show that an index can serve each query.
    lee->run("SET enable_seqscan = off");
    // The reader only supplies the statements here. They are explained over lee's own connection,
    // because the planner setting holds for that session alone.
    const SchoolReader reader(school().target("lee"));
    // One query leaves every filter out and the other sets them all: a pupil and a range of one
    // day, 86400000 milliseconds. The statements may differ between the two, so both are checked.
    for (const ClassQuery& query : {ClassQuery{"4a", std::nullopt, std::nullopt, std::nullopt},
                                    ClassQuery{"4a", school().login("ann"), 1772442000000, 1772442000000 + 86400000}}) {
        for (const SchoolReader::Statement& statement : reader.statements(query, classId)) {
            // EXPLAIN plans the statement without running it and gives the plan a line to a row,
            // which the loop joins into one text.
            const QueryResult plan = lee->run("EXPLAIN " + statement.sql, statement.parameters);
            std::string text;
            for (int row = 0; row < plan.rows(); ++row) {
                text += plan.text(row, 0) + "\n";
            }
            // Switching sequential scans off makes them very costly but does not forbid them, so
            // one that still appears means no index could serve. Only sessions and questions are
            // checked; other tables may be read whole.
            EXPECT_EQ(text.find("Seq Scan on sessions"), std::string::npos) << statement.sql << "\n" << text;
            EXPECT_EQ(text.find("Seq Scan on questions"), std::string::npos) << statement.sql << "\n" << text;
            // Guards against a plan that passes the two checks above merely because it reads
            // neither table.
            EXPECT_NE(text.find("Index"), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace quorbel::school::testing
