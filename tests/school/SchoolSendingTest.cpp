// The child's program's sending against a real server: the sessions of a real history, sent as the history's writer
// tells of them, found by the check that runs without being told, and sent once the server is back after it was
// down; what was sent recorded in the history.
#include "school/SchoolSending.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/Sqlite.h"

#include "HistoryTestSupport.h"
#include "SchoolTestSupport.h"

#include <sys/stat.h>

namespace quorbel::school::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto generously = 60s;

class SendingFromTheHistory : public SchoolServerTest {
protected:
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        school().addClass("4b");
        school().addPupil("zoe", "4b");
        history_ = history::HistoryStore::openOwn(
            historyFile(), {.now = history::wallTimeNow(), .childName = [] { return std::string("Zoë Lee"); }});
        const fs::path setting = folder_ / "school.conf";
        quorbel::testing::writeFile(
            setting, "host = " + std::string(PostgresServer::hostName) +
                         "\nport = " + std::to_string(school().server().port()) + "\ndatabase = " + school().name() +
                         "\nclass = 4b\nca_certificate = " + school().server().caCertificate().string() + "\n");
        ::chmod(setting.c_str(), 0644);
    }

    fs::path historyFile() const { return folder_ / "history.sqlite"; }

    SchoolSendingRequest request(std::chrono::milliseconds checkEvery, std::chrono::milliseconds firstRetry)
    {
        return {.settingFile = folder_ / "school.conf",
                .historyFile = historyFile(),
                .checkEvery = checkEvery,
                .firstRetry = firstRetry,
                .user = school().login("zoe"),
                .passwordFile = school().passwordFile("zoe")};
    }
    std::unique_ptr<SchoolSending> sending(std::chrono::milliseconds checkEvery, std::chrono::milliseconds firstRetry)
    {
        std::string why;
        std::unique_ptr<SchoolSending> made = SchoolSending::make(request(checkEvery, firstRetry), why);
        EXPECT_TRUE(made) << why;
        return made;
    }

    // A finished session of three questions written into the history, as the quiz's writer writes it.
    std::string writeSession()
    {
        const std::string uuid = history::newUuid();
        history_->apply(history::testing::wholeSession(uuid, history::wallTimeNow() - 60000, 3));
        return uuid;
    }

    long long onTheServer(const std::string& uuid)
    {
        return school().count("SELECT count(*) FROM quorbel.sessions WHERE uuid = '" + uuid + "'");
    }
    bool arrives(const SchoolSending& sending, std::size_t stored)
    {
        return sending.sender().waitUntil([stored](const SchoolSender::Status& s) { return s.stored >= stored; },
                                          generously);
    }

    quorbel::testing::TemporaryFolder folder_;
    std::unique_ptr<history::HistoryStore> history_;
};

TEST_F(SendingFromTheHistory, ASessionWrittenReachesTheServerWithTheChildsNameAndIsRecordedAsSent)
{
    const std::string first = writeSession();
    const auto sent = sending(15min, 10min);
    ASSERT_TRUE(sent);
    // At its start it sends what the history has not sent.
    ASSERT_TRUE(arrives(*sent, 1)) << sent->sender().status().lastFailureDetail;
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions WHERE uuid = '" + first +
                             "' AND child = 'Zoë Lee' AND pupil = '" + school().login("zoe") + "'"),
              1);
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions q JOIN quorbel.sessions s ON "
                             "s.id = q.session_id WHERE s.uuid = '" +
                             first + "'"),
              3);
    // Told by the writer of the next one.
    const std::string second = writeSession();
    sent->sessionsWritten();
    ASSERT_TRUE(arrives(*sent, 2));
    EXPECT_EQ(onTheServer(second), 1);
    ASSERT_TRUE(sent->sender().waitUntilIdle(generously));
    history::SqliteDatabase record(historyFile(), history::SqliteDatabase::Mode::ReadOnly);
    EXPECT_EQ(record.singleInteger("SELECT count(*) FROM sent_to_server WHERE outcome = 'finished'"), 2);
}

// Nothing tells the sender of a session another program wrote into the history: its check every while finds it.
TEST_F(SendingFromTheHistory, ASessionNoOneToldOfIsFoundByTheCheckEveryWhile)
{
    const auto sent = sending(300ms, 10min);
    ASSERT_TRUE(sent);
    ASSERT_TRUE(sent->sender().waitUntilIdle(generously));
    const std::string untold = writeSession();
    ASSERT_TRUE(arrives(*sent, 1)) << sent->sender().status().lastFailureDetail;
    EXPECT_EQ(onTheServer(untold), 1);
}

// With the server down the session waits in the history; once the server is back it goes at the next try, and only
// once.
TEST_F(SendingFromTheHistory, WithTheServerDownASessionArrivesOnceTheServerIsBack)
{
    ASSERT_TRUE(school().server().stop());
    const std::string waiting = writeSession();
    const auto sent = sending(15min, 300ms);
    ASSERT_TRUE(sent);
    ASSERT_TRUE(sent->sender().waitUntil([](const SchoolSender::Status& s) { return s.failures > 0; }, generously));
    EXPECT_EQ(sent->sender().status().lastFailure, FailureKind::Unreachable);
    ASSERT_TRUE(school().server().start()) << school().server().failure();
    ASSERT_TRUE(arrives(*sent, 1)) << sent->sender().status().lastFailureDetail;
    EXPECT_EQ(onTheServer(waiting), 1);
    ASSERT_TRUE(sent->sender().waitUntilIdle(generously));
    EXPECT_EQ(sent->sender().status().stored, 1u);
}

} // namespace
} // namespace quorbel::school::testing
