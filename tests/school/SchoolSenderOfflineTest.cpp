// The sender against a server that takes connections and never answers: the quiz's side is never held up, and
// the sender's thread ends at once when told to, whatever it waits for.
#include "school/SchoolSender.h"

#include "LoopbackPort.h"
#include "SchoolTestSupport.h"

#include <future>

namespace quorbel::school::testing {
namespace {

using namespace std::chrono_literals;
using quorbel::testing::SilentServer;

class SilentServerSending : public ::testing::Test {
protected:
    SilentServerSending()
    {
        quorbel::testing::writeFile(folder_ / "ca.crt", "not read: the connection never gets that far\n");
        record_->add({makeSession(3, history::SessionOutcome::Finished), "Ann"});
    }

    SchoolSender::Options options(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds finishWithin)
    {
        SchoolSender::Options options;
        options.target.host = "127.0.0.1";
        options.target.port = silent_.port();
        options.target.database = "quorbel";
        options.target.caCertificate = folder_ / "ca.crt";
        options.target.connectTimeout = connectTimeout;
        options.className = "4a";
        options.firstRetry = 10min;
        options.finishWithin = finishWithin;
        return options;
    }

    quorbel::testing::TemporaryFolder folder_;
    SilentServer silent_;
    std::shared_ptr<InMemoryUnsentSessions> record_ = std::make_shared<InMemoryUnsentSessions>();
};

TEST_F(SilentServerSending, IsToldUnreachableOnceTheConnectionsTimeIsUp)
{
    SchoolSender sender(options(300ms, 30s), record_);
    sender.sessionsWritten();
    ASSERT_TRUE(sender.waitUntil([](const SchoolSender::Status& status) { return status.failures > 0; }, 60s));
    EXPECT_EQ(sender.status().lastFailure, FailureKind::Unreachable);
    EXPECT_EQ(record_->marks(), 0);
    EXPECT_FALSE(sender.waitUntilIdle(0ms));
}

TEST_F(SilentServerSending, EndsAtOnceWhileItWaitsForTheServer)
{
    std::promise<void> asked;
    record_->beforeEachBatch([&](int call) {
        if (call == 1) {
            asked.set_value();
        }
    });
    // Were the wait not broken off, the end would wait the ten minutes the connection may take (and the test's
    // time would run out first).
    auto sender = std::make_unique<SchoolSender>(options(10min, 10min), record_);
    asked.get_future().wait();
    sender.reset();
    EXPECT_EQ(record_->marks(), 0);
}

} // namespace
} // namespace quorbel::school::testing
