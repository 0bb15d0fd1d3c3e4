#include "history/HistoryWriter.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/Sqlite.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace quorbel::history {

namespace {

// Steps written in one transaction at most: a long backlog is written in pieces, so that another program's
// transactions get their turn.
constexpr std::size_t largestBatch = 2000;

} // namespace

struct HistoryWriter::Shared {
    explicit Shared(Options writerOptions) : options(std::move(writerOptions)) {}

    const Options options;
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable progress;
    std::deque<HistoryEvent> waiting;
    bool stopping = false;
    bool ended = false;
    Status status;
};

HistoryWriter::HistoryWriter(Options options) : shared_(std::make_shared<Shared>(std::move(options)))
{
}

HistoryWriter::~HistoryWriter()
{
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool ended =
        shared_->progress.wait_for(lock, shared_->options.finishWithin, [this] { return shared_->ended; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void HistoryWriter::take(HistoryEvent event)
{
    std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() + shared_->status.inFlight >= shared_->options.mostWaiting) {
        ++shared_->status.dropped;
        return;
    }
    shared_->waiting.push_back(std::move(event));
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&HistoryWriter::run, shared_);
        } catch (const std::system_error&) {
            // No thread to be had: nothing is recorded, and the quiz goes on.
            shared_->waiting.clear();
            ++shared_->status.failures;
            return;
        }
    }
    shared_->wake.notify_one();
}

HistoryWriter::Status HistoryWriter::status() const
{
    std::lock_guard lock(shared_->mutex);
    Status status = shared_->status;
    status.waiting = shared_->waiting.size() + shared_->status.inFlight;
    return status;
}

bool HistoryWriter::waitUntilWritten(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->progress.wait_for(lock, timeout,
                                      [this] { return shared_->waiting.empty() && shared_->status.inFlight == 0; });
}

void HistoryWriter::run(std::shared_ptr<Shared> shared)
{
    std::unique_ptr<HistoryStore> store;
    std::unique_lock lock(shared->mutex);
    auto nextTry = std::chrono::steady_clock::now();
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        if (shared->waiting.empty()) {
            break;
        }
        if (!shared->stopping && std::chrono::steady_clock::now() < nextTry) {
            shared->wake.wait_until(lock, nextTry, [&] { return shared->stopping; });
        }
        // At the end, one more try whenever the one before was.
        const bool lastTry = shared->stopping;
        // Moved out, not copied, so that the one who hands steps on never waits long for the lock.
        const std::size_t count = std::min(shared->waiting.size(), largestBatch);
        std::vector<HistoryEvent> batch(
            std::make_move_iterator(shared->waiting.begin()),
            std::make_move_iterator(shared->waiting.begin() + static_cast<std::ptrdiff_t>(count)));
        shared->waiting.erase(shared->waiting.begin(), shared->waiting.begin() + static_cast<std::ptrdiff_t>(count));
        shared->status.inFlight = count;
        lock.unlock();

        std::string failure;
        try {
            if (!store) {
                store = HistoryStore::openOwn(shared->options.file, wallTimeNow());
            }
            store->apply(batch);
        } catch (const SqliteError& error) {
            failure = error.what();
            // A damaged file is moved aside by the next open; after other failures the open store is tried again.
            if (error.isCorruption()) {
                store.reset();
            }
        } catch (const std::exception& error) {
            failure = error.what();
            store.reset();
        }

        lock.lock();
        shared->status.inFlight = 0;
        if (failure.empty()) {
            shared->status.written += count;
        } else {
            shared->waiting.insert(shared->waiting.begin(), std::make_move_iterator(batch.begin()),
                                   std::make_move_iterator(batch.end()));
            ++shared->status.failures;
            shared->status.lastFailure = failure;
            nextTry = std::chrono::steady_clock::now() + shared->options.retryAfter;
        }
        shared->progress.notify_all();
        if (!failure.empty() && lastTry) {
            break;
        }
    }
    lock.unlock();
    // Closing checkpoints the log: never while the lock is held.
    store.reset();
    lock.lock();
    shared->ended = true;
    shared->progress.notify_all();
}

} // namespace quorbel::history
