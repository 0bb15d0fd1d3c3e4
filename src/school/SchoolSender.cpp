/*
 * Sends unsent sessions in batches from a background thread. The sender and its thread meet only
 * in Shared: callers set flags under its mutex and wake the thread, which sends without holding
 * the mutex and writes counts and failures back into the status. Each turn of the loop waits for a
 * nudge, a check or a retry time, then empties the record batch by batch. Both sides own Shared,
 * so it can outlive the sender.
 */
#include "school/SchoolSender.h"

#include "history/LocalTime.h"
#include "school/ServerConnection.h"
#include "school/SessionUpload.h"
#include "school/Wakeup.h"

#include <condition_variable>
#include <mutex>

namespace quorbel::school {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

struct SchoolSender::Shared {
    Shared(Options senderOptions, std::shared_ptr<IUnsentSessions> record)
        : options(std::move(senderOptions)), unsent(std::move(record))
    {
    }

    const Options options;
    const std::shared_ptr<IUnsentSessions> unsent;
    Wakeup interrupt;
    // Guards nudged and the fields below it. The options and the record's pointer are const, so
    // the thread reads them without it.
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable progress;
    bool nudged = true; // a first look at the start
    bool stopping = false;
    bool ended = false;
    bool idle = false;
    Status status;
};

SchoolSender::SchoolSender(Options options, std::shared_ptr<IUnsentSessions> unsent)
    : shared_(std::make_shared<Shared>(std::move(options), std::move(unsent)))
{
    thread_ = std::thread(&SchoolSender::run, shared_);
}

SchoolSender::~SchoolSender()
{
    std::unique_lock lock(shared_->mutex);
    // Set before the signal, so that a sending broken off finds stopping true when it comes back
    // to the loop.
    shared_->stopping = true;
    shared_->interrupt.signal();
    shared_->wake.notify_all();
    const bool ended =
        shared_->progress.wait_for(lock, shared_->options.finishWithin, [this] { return shared_->ended; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        // The thread goes on with its own pointer to Shared, which keeps the record and the
        // interrupt alive for it.
        thread_.detach();
    }
}

void SchoolSender::sessionsWritten()
{
    std::lock_guard lock(shared_->mutex);
    shared_->nudged = true;
    // An idle left from before would let waitUntilIdle return while these sessions are still
    // unsent.
    shared_->idle = false;
    shared_->wake.notify_one();
}

SchoolSender::Status SchoolSender::status() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->status;
}

bool SchoolSender::waitUntilIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->progress.wait_for(lock, timeout, [this] { return shared_->idle; });
}

bool SchoolSender::waitUntil(const std::function<bool(const Status&)>& condition,
                             std::chrono::milliseconds timeout) const
{
    // The condition runs with the mutex held, so it must not call status() or another method here
    // that locks it too.
    std::unique_lock lock(shared_->mutex);
    return shared_->progress.wait_for(lock, timeout, [&] { return condition(shared_->status); });
}

void SchoolSender::run(std::shared_ptr<Shared> shared)
{
    const Options& options = shared->options;
    std::unique_ptr<ServerConnection> connection;
    std::chrono::milliseconds retry = options.firstRetry;
    bool waitingToRetry = false;
    Clock::time_point retryAt = Clock::now();
    Clock::time_point lookAt = Clock::now() + options.checkEvery;

    // Sends batches until the record has none left; the failure of the first that fails, if one does.
    const auto sendAll = [&]() -> std::optional<SchoolError> {
        const auto deadline = Clock::now() + options.sendWithin;
        try {
            for (;;) {
                // Asked anew after each batch, so the loop relies on markSent taking sessions out
                // of the answer: with 45 unsent and batches of 20 it sends 20, 20 and 5, then gets
                // none and ends.
                std::vector<OutgoingSession> batch = shared->unsent->unsent(options.batchSize, history::wallTimeNow());
                if (batch.empty()) {
                    return std::nullopt;
                }
                if (!connection || connection->broken()) {
                    connection.reset();
                    ConnectionTarget target = options.target;
                    // The deadline covers the whole try, so connecting gets only what is left:
                    // with 2 s left, a connect timeout of 10 s becomes 2 s. Once the time is past,
                    // left is negative and 1 ms is used.
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                    target.connectTimeout =
                        std::max(std::chrono::milliseconds(1), std::min(target.connectTimeout, left));
                    connection = ServerConnection::open(target, &shared->interrupt);
                    std::lock_guard lock(shared->mutex);
                    shared->status.connected = true;
                }
                connection->holdTo(deadline);
                const BatchStored stored = storeSessions(*connection, options.className, batch);
                {
                    std::lock_guard lock(shared->mutex);
                    ++shared->status.batches;
                    shared->status.stored += stored.stored;
                    shared->status.replaced += stored.replaced;
                    shared->status.alreadyThere += stored.alreadyThere;
                }
                // Should this fail, the batch is sent again: the server then finds each session there.
                std::vector<SentCopy> sent;
                // The completeness is that of the copy sent, taken from the batch and not read
                // again from the history.
                for (const OutgoingSession& session : batch) {
                    sent.push_back({session.session.session.uuid, completenessOf(session.session)});
                }
                shared->unsent->markSent(sent);
                std::lock_guard lock(shared->mutex);
                shared->progress.notify_all();
                if (shared->stopping) {
                    return std::nullopt;
                }
            }
        } catch (const SchoolError& failure) {
            return failure;
        } catch (const Interrupted&) {
            // Only the destructor signals the interrupt, so this is an ending and not a failure.
            return std::nullopt;
        } catch (const std::exception& failure) {
            return SchoolError(FailureKind::Other, std::string("the local history: ") + failure.what());
        }
    };

    std::unique_lock lock(shared->mutex);
    for (;;) {
        const auto wakeAt = waitingToRetry ? retryAt : lookAt;
        shared->wake.wait_until(lock, wakeAt, [&] {
            return shared->stopping || (shared->nudged && !waitingToRetry) || Clock::now() >= wakeAt;
        });
        if (shared->stopping) {
            break;
        }
        // Cleared before the mutex is released: a nudge during the sending sets it again, and the
        // next turn looks once more.
        shared->nudged = false;
        waitingToRetry = false;
        lock.unlock();
        std::optional<SchoolError> failure = sendAll();
        if (failure) {
            connection.reset();
        }
        lock.lock();
        shared->status.connected = connection != nullptr;
        if (failure) {
            ++shared->status.failures;
            shared->status.lastFailure = failure->kind();
            shared->status.lastFailureDetail = failure->detail();
            waitingToRetry = true;
            retryAt = Clock::now() + retry;
            // Doubled after use: with the default options the waits are 5, 10, 20, 40, 80, 160 and
            // 320 s, then 600 s, as 640 would pass the longest.
            retry = std::min(2 * retry, options.longestRetry);
        } else {
            shared->status.lastFailure.reset();
            shared->status.lastFailureDetail.clear();
            retry = options.firstRetry;
            lookAt = Clock::now() + options.checkEvery;
            shared->idle = !shared->nudged;
        }
        shared->progress.notify_all();
    }
    // Closed before ended is set, as the destructor then joins and should not have to wait for the
    // connection.
    connection.reset();
    shared->ended = true;
    shared->progress.notify_all();
}

} // namespace quorbel::school
