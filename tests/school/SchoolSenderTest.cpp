// Sending the local history's sessions to the server: offline first, idempotent by UUID, nothing lost or doubled when
// the server goes away mid-way.
#include "school/SchoolSender.h"
#include "school/SchoolReader.h"
#include "school/SessionUpload.h"

#include "history/LocalTime.h"

#include "SchoolTestSupport.h"

namespace quorbel::school::testing {
namespace {

using history::SessionOutcome;
using namespace std::chrono_literals;

constexpr auto generously = 60s;

SchoolSender::Options senderOptions(const ConnectionTarget& target, const std::string& className)
{
    SchoolSender::Options options;
    options.target = target;
    options.className = className;
    options.batchSize = 4;
    options.firstRetry = 50ms;
    options.longestRetry = 200ms;
    options.finishWithin = 30s;
    return options;
}

class Sending : public SchoolServerTest {
protected:
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        school().addClass("4a");
        school().addPupil("ann", "4a");
        school().addPupil("bob", "4a");
        school().addTeacher("lee", {"4a"});
    }

    long long sessionsOf(const std::string& who)
    {
        return school().count("SELECT count(*) FROM quorbel.sessions WHERE pupil = '" + school().login(who) + "'");
    }
};

TEST_F(Sending, EndedSessionsReachTheServerAsTheyWereRecorded)
{
    auto record = std::make_shared<InMemoryUnsentSessions>();
    const auto now = history::wallTimeNow();
    auto finished = makeSession(7, SessionOutcome::Finished, now - 3'600'000);
    finished.session.name = "Ann Smith";
    const auto left = makeSession(3, SessionOutcome::Left, now - 1'800'000, Operation::Division);
    const auto running = makeSession(2, SessionOutcome::Running, now - 60'000);
    const auto abandoned = makeSession(4, SessionOutcome::Running, now - 13 * 3'600'000);
    for (const auto& session : std::vector{finished, left, running, abandoned}) {
        record->add({session, "Ann"});
    }
    {
        SchoolSender sender(senderOptions(school().target("ann"), "4a"), record);
        ASSERT_TRUE(record->waitUntilAllSent(generously, 3));
        ASSERT_TRUE(sender.waitUntilIdle(generously));
        EXPECT_EQ(sender.status().stored, 3u);
        EXPECT_FALSE(sender.status().lastFailure);
    }
    SchoolReader teacher(school().target("lee"));
    const std::vector<ServerSession> stored = teacher.sessions({"4a", std::nullopt, std::nullopt, std::nullopt});
    ASSERT_EQ(stored.size(), 3u);
    // Newest first: the left one, the finished one, the one its program never ended.
    const std::vector<std::pair<ServerSession, history::SessionWithQuestions>> pairs{
        {stored[0], left}, {stored[1], finished}, {stored[2], abandoned}};
    for (const auto& [server, local] : pairs) {
        EXPECT_EQ(server.record, local.session);
        EXPECT_EQ(server.pupil, school().login("ann"));
        EXPECT_EQ(server.child, "Ann");
        const auto questions = teacher.questionsOf(local.session.uuid);
        EXPECT_EQ(questions.size(), local.questions.size());
        EXPECT_TRUE(questions == local.questions);
    }
}

TEST_F(Sending, TwoPupilsProgramsSendAtOnce)
{
    auto annsRecord = std::make_shared<InMemoryUnsentSessions>();
    auto bobsRecord = std::make_shared<InMemoryUnsentSessions>();
    for (int n = 0; n < 25; ++n) {
        annsRecord->add({makeSession(5, SessionOutcome::Finished, 1772442000000 + n * 60'000), "Ann"});
        bobsRecord->add({makeSession(6, SessionOutcome::Left, 1772442000000 + n * 60'000), "Bob"});
    }
    {
        SchoolSender ann(senderOptions(school().target("ann"), "4a"), annsRecord);
        SchoolSender bob(senderOptions(school().target("bob"), "4a"), bobsRecord);
        EXPECT_TRUE(annsRecord->waitUntilAllSent(generously, 25));
        EXPECT_TRUE(bobsRecord->waitUntilAllSent(generously, 25));
    }
    EXPECT_EQ(sessionsOf("ann"), 25);
    EXPECT_EQ(sessionsOf("bob"), 25);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions"), 25 * 5 + 25 * 6);
}

TEST_F(Sending, ACrashAfterTheCommitSendsAgainAndStoresOnce)
{
    auto record = std::make_shared<InMemoryUnsentSessions>();
    for (int n = 0; n < 3; ++n) {
        record->add({makeSession(4, SessionOutcome::Finished), "Ann"});
    }
    record->failNextMarks(1);
    SchoolSender sender(senderOptions(school().target("ann"), "4a"), record);
    ASSERT_TRUE(record->waitUntilAllSent(generously, 3));
    const SchoolSender::Status status = sender.status();
    EXPECT_EQ(status.stored, 3u);
    EXPECT_EQ(status.alreadyThere, 3u);
    EXPECT_EQ(status.failures, 1u);
    EXPECT_EQ(sessionsOf("ann"), 3);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions"), 12);
}

TEST_F(Sending, TheServerStoppedMidwayLosesNothingAndDoublesNothing)
{
    auto record = std::make_shared<InMemoryUnsentSessions>();
    std::vector<history::SessionWithQuestions> sessions;
    for (int n = 0; n < 6; ++n) {
        sessions.push_back(makeSession(3 + n, SessionOutcome::Finished, 1772442000000 + n * 60'000));
        record->add({sessions.back(), "Ann"});
    }
    // After the first batch is committed, the server goes as in a crash.
    record->beforeEachBatch([&](int call) {
        if (call == 2) {
            school().server().crash();
        }
    });
    SchoolSender sender(senderOptions(school().target("ann"), "4a"), record);
    ASSERT_TRUE(sender.waitUntil([](const SchoolSender::Status& status) { return status.failures > 0; }, generously));
    EXPECT_EQ(sender.status().lastFailure, FailureKind::Unreachable) << sender.status().lastFailureDetail;
    EXPECT_EQ(sender.status().batches, 1u);

    // Meanwhile the child plays on.
    for (int n = 6; n < 8; ++n) {
        sessions.push_back(makeSession(2, SessionOutcome::Left, 1772442000000 + n * 60'000));
        record->add({sessions.back(), "Ann"});
    }
    sender.sessionsWritten();
    ASSERT_TRUE(school().server().start()) << school().server().failure();
    ASSERT_TRUE(record->waitUntilAllSent(generously, sessions.size()));

    EXPECT_EQ(sessionsOf("ann"), 8);
    EXPECT_EQ(school().count("SELECT count(DISTINCT uuid) FROM quorbel.sessions"), 8);
    long long questions = 0;
    for (const auto& session : sessions) {
        questions += static_cast<long long>(session.questions.size());
    }
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions"), questions);
    EXPECT_EQ(sender.status().stored, 8u);
}

// The same session sent twice: the second copy is stored only when it is the more complete.
struct CopyCase {
    const char* name;
    SessionOutcome firstOutcome;
    int firstQuestions;
    bool firstNamed;
    SessionOutcome secondOutcome;
    int secondQuestions;
    bool secondNamed;
    bool replaced;
};

class SentTwice : public Sending, public ::testing::WithParamInterface<CopyCase> {};

history::SessionWithQuestions copyOf(const history::SessionWithQuestions& whole, SessionOutcome outcome, int questions,
                                     bool named)
{
    history::SessionWithQuestions copy = whole;
    copy.session.outcome = outcome;
    copy.questions.resize(static_cast<std::size_t>(questions));
    copy.session.questionsRecorded = questions;
    copy.session.name = named ? "Ann Smith" : "";
    return copy;
}

TEST_P(SentTwice, KeepsTheMoreCompleteCopy)
{
    const CopyCase& c = GetParam();
    const auto whole = makeSession(10, SessionOutcome::Finished);
    const auto first = copyOf(whole, c.firstOutcome, c.firstQuestions, c.firstNamed);
    const auto second = copyOf(whole, c.secondOutcome, c.secondQuestions, c.secondNamed);
    auto ann = school().connect("ann");
    EXPECT_EQ(storeSessions(*ann, "4a", outgoing({first}, "Ann")), (BatchStored{1, 0, 0}));
    const BatchStored expected = c.replaced ? BatchStored{0, 1, 0} : BatchStored{0, 0, 1};
    EXPECT_EQ(storeSessions(*ann, "4a", outgoing({second}, "Ann")), expected);

    const auto& kept = c.replaced ? second : first;
    SchoolReader teacher(school().target("lee"));
    const auto stored = teacher.sessions({"4a", std::nullopt, std::nullopt, std::nullopt});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.outcome, kept.session.outcome);
    EXPECT_EQ(stored[0].record.name, kept.session.name);
    EXPECT_TRUE(teacher.questionsOf(whole.session.uuid) == kept.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SentTwice,
    ::testing::Values(
        CopyCase{"TheSameCopy", SessionOutcome::Finished, 10, true, SessionOutcome::Finished, 10, true, false},
        CopyCase{"LeftThenFinished", SessionOutcome::Left, 5, false, SessionOutcome::Finished, 10, false, true},
        CopyCase{"FinishedThenLeft", SessionOutcome::Finished, 4, false, SessionOutcome::Left, 9, false, false},
        CopyCase{"UnfinishedThenLeft", SessionOutcome::Running, 3, false, SessionOutcome::Left, 3, false, true},
        CopyCase{"MoreQuestions", SessionOutcome::Left, 3, false, SessionOutcome::Left, 7, false, true},
        CopyCase{"FewerQuestions", SessionOutcome::Left, 7, false, SessionOutcome::Left, 3, false, false},
        CopyCase{"TheNameGivenAfterTheResults", SessionOutcome::Finished, 10, false, SessionOutcome::Finished, 10, true,
                 true}),
    [](const ::testing::TestParamInfo<CopyCase>& row) { return std::string(row.param.name); });

TEST_F(Sending, TheNameGivenAfterTheResultsIsSentToo)
{
    auto record = std::make_shared<InMemoryUnsentSessions>();
    auto session = makeSession(4, SessionOutcome::Finished);
    record->add({session, "Ann"});
    SchoolSender sender(senderOptions(school().target("ann"), "4a"), record);
    ASSERT_TRUE(record->waitUntilAllSent(generously, 1));
    session.session.name = "Ann Smith";
    record->add({session, "Ann"});
    sender.sessionsWritten();
    ASSERT_TRUE(record->waitUntilAllSent(generously, 1));
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions WHERE certificate_name = 'Ann Smith'"), 1);
    EXPECT_EQ(sender.status().replaced, 1u);
}

TEST_F(Sending, ARefusalWaitsAndSendsOnceTheRightIsGiven)
{
    school().addClass("4b");
    auto record = std::make_shared<InMemoryUnsentSessions>();
    record->add({makeSession(4, SessionOutcome::Finished), "Ann"});
    SchoolSender sender(senderOptions(school().target("ann"), "4b"), record);
    ASSERT_TRUE(sender.waitUntil([](const SchoolSender::Status& status) { return status.failures > 0; }, generously));
    EXPECT_EQ(sender.status().lastFailure, FailureKind::NoRight);
    EXPECT_EQ(sessionsOf("ann"), 0);
    school().addPupil("ann", "4b");
    ASSERT_TRUE(record->waitUntilAllSent(generously, 1));
    EXPECT_EQ(sessionsOf("ann"), 1);
}

} // namespace
} // namespace quorbel::school::testing
