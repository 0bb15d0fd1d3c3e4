#pragma once

#include "school/ConnectionTarget.h"
#include "school/IUnsentSessions.h"
#include "school/SchoolFailure.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace quorbel::school {

// Sends the sessions of the local history to the school's server on a thread of its own, offline first: the one who
// tells it that sessions were written (sessionsWritten) spends only the time of a flag set under a mutex, and never
// learns how the sending went. It sends whatever the local record says is unsent, a batch a transaction, at its
// start, after each nudge and every checkEvery; when the server cannot be reached, refuses or is slow, the sessions
// wait and the sender tries again after firstRetry, doubling the wait up to longestRetry. Each try, connection
// included, is held to sendWithin.
class SchoolSender {
public:
    struct Options {
        ConnectionTarget target;
        std::string className;
        std::size_t batchSize = 20;
        std::chrono::milliseconds firstRetry{5000};
        std::chrono::milliseconds longestRetry{std::chrono::minutes(10)};
        std::chrono::milliseconds checkEvery{std::chrono::minutes(15)};
        std::chrono::milliseconds sendWithin{std::chrono::seconds(20)};
        // At the end, how long a sending still at work may hold the program up; then it is left to the process's end
        // (the server rolls back a transaction left open, and the sessions are sent at the next start).
        std::chrono::milliseconds finishWithin{200};
    };

    struct Status {
        std::size_t batches = 0; // committed
        std::size_t stored = 0;
        std::size_t replaced = 0;
        std::size_t alreadyThere = 0;
        std::size_t failures = 0;
        bool connected = false;
        // The last try's failure; none once a try has gone well.
        std::optional<FailureKind> lastFailure;
        std::string lastFailureDetail;
    };

    SchoolSender(Options options, std::shared_ptr<IUnsentSessions> unsent);
    ~SchoolSender();
    SchoolSender(const SchoolSender&) = delete;
    SchoolSender& operator=(const SchoolSender&) = delete;

    // Sessions were written to the local history: look for unsent ones now (unless a failure's wait runs).
    void sessionsWritten();

    Status status() const;
    // True once the sender waits with nothing it could send; false if it has not within the time.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;
    // True once the status meets the condition; false if it has not within the time.
    bool waitUntil(const std::function<bool(const Status&)>& condition, std::chrono::milliseconds timeout) const;

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quorbel::school
