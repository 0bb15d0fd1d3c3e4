// The child's program's sending without a server: the user's history as the record of what was sent, the sending
// made from the school setting's file, and the sending begun in the background through the real module, which a
// machine without a school setting never loads.
#include "school/HistoryUnsentSessions.h"
#include "school/SchoolSending.h"
#include "school/module/BackgroundSchoolSending.h"

#include "history/HistoryStore.h"
#include "history/Sqlite.h"

#include "HistoryTestSupport.h"
#include "LoopbackPort.h"
#include "SchoolTestSupport.h"

#include <sys/stat.h>

namespace quorbel::school::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::SilentServer;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

constexpr auto hangGuard = 60s;
constexpr history::WallTimeMs start = 1772442000000;
constexpr const char* server = "db.school.example:5432/quorbel";

std::string uuidOf(char digit)
{
    std::string uuid = "00000000-0000-4000-8000-000000000000";
    std::fill(uuid.begin(), uuid.begin() + 8, digit);
    return uuid;
}

// A history named "Ann Lee": sessions 1 finished, 2 left, 3 still running, 4 running since long ago, 5 finished
// with a value the program never writes, 6 finished; in the order of their starts.
fs::path writeHistory(const TemporaryFolder& folder)
{
    const fs::path file = folder / "data" / "history.sqlite";
    fs::create_directories(file.parent_path());
    const auto store =
        history::HistoryStore::openOwn(file, {.now = start, .childName = [] { return std::string("Ann Lee"); }});
    const auto session = [&](char digit, history::WallTimeMs at, int questions, bool finish) {
        std::vector<history::HistoryEvent> steps = history::testing::wholeSession(uuidOf(digit), at, questions);
        if (!finish) {
            steps.pop_back();
        }
        store->apply(steps);
    };
    session('4', start - 13 * 3600 * 1000, 2, false);
    session('1', start, 3, true);
    store->apply({history::SessionBegun{uuidOf('2'), start + 1000, {1, 9, 5}, {}},
                  history::SessionAbandoned{uuidOf('2'), start + 2000}});
    session('3', start + 3000, 1, false);
    session('5', start + 4000, 2, true);
    session('6', start + 5000, 2, true);
    history::SqliteDatabase(file, history::SqliteDatabase::Mode::ReadWrite)
        .execute("UPDATE sessions SET grade = 'Z' WHERE uuid = '" + uuidOf('5') + "'");
    return file;
}

std::vector<std::string> uuidsOf(const std::vector<OutgoingSession>& sessions)
{
    std::vector<std::string> uuids;
    for (const OutgoingSession& session : sessions) {
        uuids.push_back(session.session.session.uuid);
    }
    return uuids;
}

std::vector<SentCopy> copiesOf(const std::vector<OutgoingSession>& sessions)
{
    std::vector<SentCopy> copies;
    for (const OutgoingSession& session : sessions) {
        copies.push_back({session.session.session.uuid, completenessOf(session.session)});
    }
    return copies;
}

TEST(HistoryUnsentSessions, GivesTheSessionsToSendWithTheirQuestionsAndTheChildsNameOldestFirst)
{
    TemporaryFolder folder;
    const fs::path file = writeHistory(folder);
    HistoryUnsentSessions record(file, server);
    const history::WallTimeMs now = start + 60000;
    const std::vector<OutgoingSession> unsent = record.unsent(10, now);
    // The one still running is not sent yet; the one of a value the program never writes, never.
    EXPECT_EQ(uuidsOf(unsent), (std::vector<std::string>{uuidOf('4'), uuidOf('1'), uuidOf('2'), uuidOf('6')}));
    ASSERT_EQ(unsent.size(), 4u);
    EXPECT_EQ(unsent[1].child, "Ann Lee");
    EXPECT_EQ(unsent[1].session.questions.size(), 3u);
    EXPECT_EQ(unsent[1].session.questions[2].picks.size(), 2u);
    EXPECT_EQ(unsent[1].session.session.outcome, history::SessionOutcome::Finished);

    // Sent in batches of one: past the session that is never sent, and none once all are marked.
    std::vector<std::string> sent;
    for (int batch = 0; batch < 10; ++batch) {
        const std::vector<OutgoingSession> one = record.unsent(1, now);
        if (one.empty()) {
            break;
        }
        sent.push_back(one[0].session.session.uuid);
        record.markSent(copiesOf(one));
    }
    EXPECT_EQ(sent, uuidsOf(unsent));
    EXPECT_TRUE(record.unsent(10, now).empty());
    // Another server is sent everything; the same history read anew has the same record.
    EXPECT_EQ(HistoryUnsentSessions(file, "other:5432/quorbel").unsent(10, now).size(), 4u);
    EXPECT_TRUE(HistoryUnsentSessions(file, server).unsent(10, now).empty());
}

TEST(HistoryUnsentSessions, AHistoryNotYetMadeHasNothingToSendAndIsNotMade)
{
    TemporaryFolder folder;
    const fs::path file = folder / "data" / "history.sqlite";
    HistoryUnsentSessions record(file, server);
    EXPECT_TRUE(record.unsent(10, start).empty());
    record.markSent({{uuidOf('1'), {history::SessionOutcome::Finished, 3, false}}});
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

// The school setting's file, as an administrator writes it (mode 0644), naming a server.
fs::path writeSetting(const TemporaryFolder& folder, const std::string& host, int port)
{
    writeFile(folder / "ca.crt", "not read: the connection never gets that far\n");
    const fs::path file = folder / "school.conf";
    writeFile(file, "host = " + host + "\nport = " + std::to_string(port) +
                        "\ndatabase = quorbel\nclass = 4b\nca_certificate = " + (folder / "ca.crt").string() + "\n");
    ::chmod(file.c_str(), 0644);
    return file;
}

TEST(SchoolSending, IsMadeOnlyFromASettingThatIsNotRefused)
{
    TemporaryFolder folder;
    std::string why = "left from before";
    EXPECT_FALSE(SchoolSending::make({.settingFile = folder / "school.conf", .historyFile = folder / "h.sqlite"}, why));
    EXPECT_EQ(why, "") << "no setting: no school, nothing to say";

    writeFile(folder / "school.conf", "host = h\npassword = secret\n");
    ::chmod((folder / "school.conf").c_str(), 0644);
    EXPECT_FALSE(SchoolSending::make({.settingFile = folder / "school.conf", .historyFile = folder / "h.sqlite"}, why));
    EXPECT_NE(why.find((folder / "school.conf").string() + ": "), std::string::npos) << why;

    const SilentServer silent;
    const auto sending = SchoolSending::make(
        {.settingFile = writeSetting(folder, "127.0.0.1", silent.port()), .historyFile = folder / "h.sqlite"}, why);
    ASSERT_TRUE(sending) << why;
    // A history not yet made has nothing to send: the sender waits without having tried the server.
    EXPECT_TRUE(sending->sender().waitUntilIdle(hangGuard));
    EXPECT_EQ(sending->sender().status().failures, 0u);
}

// The sending as the program begins it, through the module the build made.
class BackgroundSending : public ::testing::Test {
protected:
    std::vector<fs::path> realModule() const { return {QUORBEL_SCHOOL_SENDER_MODULE_FILE}; }
    std::vector<fs::path> noModule() const { return {folder_ / "no-such-module.so"}; }
    SchoolSendingRequest request(const fs::path& setting) const
    {
        return {.settingFile = setting, .historyFile = writeHistory(folder_)};
    }

    TemporaryFolder folder_;
};

// A machine of no school loads nothing: were the module looked for, this one, which is not there, would fail it.
TEST_F(BackgroundSending, WithoutASettingNothingIsLoadedAndNothingSent)
{
    BackgroundSchoolSending sending(noModule(), request(folder_ / "school.conf"));
    EXPECT_EQ(sending.state(), BackgroundSchoolSending::State::NotStarted);
    sending.nudger()();
    sending.start();
    ASSERT_TRUE(sending.waitUntilSettled(hangGuard));
    EXPECT_EQ(sending.state(), BackgroundSchoolSending::State::NoSetting);
    EXPECT_EQ(sending.failure(), "");
}

TEST_F(BackgroundSending, ASettingRefusedOrAModuleMissingIsAFailureWithItsReason)
{
    writeFile(folder_ / "school.conf", "host = h\n");
    ::chmod((folder_ / "school.conf").c_str(), 0644);
    BackgroundSchoolSending refused(realModule(), request(folder_ / "school.conf"));
    refused.start();
    ASSERT_TRUE(refused.waitUntilSettled(hangGuard));
    EXPECT_EQ(refused.state(), BackgroundSchoolSending::State::Failed);
    EXPECT_EQ(refused.failure(), (folder_ / "school.conf").string() + ": database is missing");

    const SilentServer silent;
    BackgroundSchoolSending missing(noModule(), request(writeSetting(folder_, "127.0.0.1", silent.port())));
    missing.start();
    ASSERT_TRUE(missing.waitUntilSettled(hangGuard));
    EXPECT_EQ(missing.state(), BackgroundSchoolSending::State::Failed);
    EXPECT_NE(missing.failure().find("Quorbel's school sender (no-such-module.so) could not be loaded"),
              std::string::npos)
        << missing.failure();
}

// With a setting, the module is loaded and the sending made; told of sessions, it tries the server (which never
// answers). It goes at once, and the writer's nudge, kept by the writer's thread, does nothing once it has gone.
TEST_F(BackgroundSending, WithASettingTheSenderIsMadeAndGoesAtOnceWhateverTheServerDoes)
{
    const SilentServer silent;
    std::function<void()> nudge;
    {
        BackgroundSchoolSending sending(realModule(), request(writeSetting(folder_, "127.0.0.1", silent.port())));
        nudge = sending.nudger();
        sending.start();
        ASSERT_TRUE(sending.waitUntilSettled(hangGuard));
        EXPECT_EQ(sending.state(), BackgroundSchoolSending::State::Sending) << sending.failure();
        nudge();
    }
    nudge();
}

} // namespace
} // namespace quorbel::school::testing
