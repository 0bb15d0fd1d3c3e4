#include "history/HistoryWriter.h"

#include "history/HistoryStore.h"
#include "history/IncompleteSessions.h"
#include "history/LocalTime.h"
#include "history/PendingFiles.h"
#include "history/RecordingLock.h"
#include "history/Sqlite.h"
#include "history/SteadyWaitingClock.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <vector>

namespace quorbel::history {

namespace {

using Clock = std::chrono::steady_clock;

// Steps written in one transaction at most: a long backlog is written in pieces, so that another program's
// transactions get their turn.
constexpr std::size_t largestBatch = 2000;
// How often a wait for another program's transaction looks again.
constexpr std::chrono::milliseconds busyPoll{20};

// What the one who hands steps on and the writer's thread share, under the mutex.
struct WriterState {
    explicit WriterState(HistoryWriter::Options writerOptions)
        : options(std::move(writerOptions)), clock(options.clock ? *options.clock : SteadyWaitingClock::instance())
    {
    }

    const HistoryWriter::Options options;
    IWaitingClock& clock;
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable progress;
    std::deque<HistoryEvent> waiting;
    // The batch being written: the thread reads it without the lock while it writes, the end copies it under the
    // lock, and only under the lock is it changed.
    std::vector<HistoryEvent> inFlight;
    bool started = false;
    bool stopping = false;
    Clock::time_point endBy{}; // once stopping: when the end stops waiting
    bool ended = false;
    bool abandoned = false; // the end has kept every step not written, and left the thread
    bool busy = false;      // the batch waits for another program's transaction
    HistoryWriter::Status status;
};

// What the writer's thread holds from one batch to the next.
struct Recording {
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<RecordingLock> lock;
    bool damaged = false;   // a damaged page was met: the next open checks the whole file
    bool recovered = false; // no pending file of the store's is left to write
    bool told = false;      // the sessions left running by programs before have been told of
    bool sharing = false;   // the lock is held beside the other programs'
    Clock::time_point busySince{};
};

// Waits for another program's transaction on the writer's clock: up to the store's busy timeout from the first wait
// for it, and once the program ends no longer than the end waits.
bool waitWhileBusy(WriterState& state, int waited, Clock::time_point& busySince)
{
    std::unique_lock lock(state.mutex);
    const Clock::time_point now = state.clock.now();
    if (waited == 0) {
        busySince = now;
    }
    Clock::time_point until = busySince + std::chrono::milliseconds(HistoryStore::busyTimeoutMs);
    if (state.stopping) {
        until = std::min(until, state.endBy);
    }
    if (now >= until) {
        return false;
    }
    state.busy = true;
    state.clock.waitUntil(lock, state.wake, std::min(now + busyPoll, until), [] { return false; });
    return true;
}

// Whether the batch ends or names a session.
bool endsASession(const std::vector<HistoryEvent>& batch)
{
    return std::any_of(batch.begin(), batch.end(), [](const HistoryEvent& event) {
        return std::holds_alternative<ResultsShown>(event) || std::holds_alternative<NameGiven>(event) ||
               std::holds_alternative<SessionAbandoned>(event);
    });
}

// Writes a batch, opening the store first when it is not open, and writing before the first batch what programs
// before left: their pending steps, and a notice of each session they left running. Throws what the store throws;
// returns why not when the batch must wait for another reason. `ended` is set when what was written ends or names a
// session.
std::string writeBatch(WriterState& state, Recording& recording, const std::vector<HistoryEvent>& batch, bool& ended)
{
    const WallTimeMs now = wallTimeNow();
    if (!recording.store) {
        recording.store = HistoryStore::openOwn(
            state.options.file,
            {.now = now, .checkWholeFile = recording.damaged, .busyWait = [&state, &recording](int waited) {
                 return waitWhileBusy(state, waited, recording.busySince);
             }});
        recording.damaged = false;
    }
    HistoryStore& store = *recording.store;
    if (!recording.lock) {
        recording.lock = std::make_unique<RecordingLock>(state.options.file);
    }
    if (!recording.recovered) {
        const Recovery recovery = recoverPendingSteps(store, state.options.spareFolder, now);
        recording.recovered = recovery.complete;
        ended = ended || recovery.steps > 0;
        {
            std::lock_guard lock(state.mutex);
            state.status.recovered += recovery.steps;
        }
        // Only while no other program records (nor has a pending file in hand) is every running session one whose
        // program has ended; and only before this program writes one of its own.
        if (!recording.told) {
            recording.told = true;
            if (recovery.complete && recording.lock->takeAlone()) {
                tellIncompleteSessions(store, now);
            }
        }
    }
    if (!recording.sharing && !(recording.sharing = recording.lock->share())) {
        return "another program is looking for sessions left running";
    }
    store.apply(batch);
    ended = ended || endsASession(batch);
    return {};
}

// Why steps are left at the end, for whoever reads the pending file.
std::string reasonUnwritten(const WriterState& state, bool ended)
{
    if (!ended && state.busy) {
        return "another program held the history locked";
    }
    if (state.status.failures > 0) {
        return state.status.lastFailure;
    }
    return "they were still being written when Quorbel ended";
}

} // namespace

struct HistoryWriter::Shared : WriterState {
    using WriterState::WriterState;
};

HistoryWriter::HistoryWriter(Options options) : shared_(std::make_shared<Shared>(std::move(options)))
{
}

HistoryWriter::~HistoryWriter()
{
    std::unique_lock lock(shared_->mutex);
    if (!thread_.joinable()) {
        return;
    }
    const Options& options = shared_->options;
    shared_->stopping = true;
    shared_->endBy = shared_->clock.now() + options.finishWithin - options.keepWithin;
    shared_->wake.notify_all();
    const bool ended =
        shared_->clock.waitUntil(lock, shared_->progress, shared_->endBy, [this] { return shared_->ended; });

    PendingSteps unwritten{options.file.string(), reasonUnwritten(*shared_, ended), shared_->status.dropped, {}};
    // Copied, not moved: a thread still at work reads them.
    unwritten.steps.assign(shared_->inFlight.begin(), shared_->inFlight.end());
    unwritten.steps.insert(unwritten.steps.end(), std::make_move_iterator(shared_->waiting.begin()),
                           std::make_move_iterator(shared_->waiting.end()));
    shared_->waiting.clear();
    shared_->abandoned = !ended;
    lock.unlock();

    if (!unwritten.steps.empty() || unwritten.dropped > 0) {
        keepPendingSteps(unwritten, options.spareFolder);
    }
    if (ended) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void HistoryWriter::take(HistoryEvent event)
{
    std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() + shared_->inFlight.size() >= shared_->options.mostWaiting) {
        ++shared_->status.dropped;
        return;
    }
    shared_->waiting.push_back(std::move(event));
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&HistoryWriter::run, shared_);
            shared_->started = true;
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
    status.inFlight = shared_->inFlight.size();
    status.waiting = shared_->waiting.size() + status.inFlight;
    return status;
}

bool HistoryWriter::waitUntilWritten(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->progress.wait_for(lock, timeout,
                                      [this] { return shared_->waiting.empty() && shared_->inFlight.empty(); });
}

HistoryWriter::ThreadWatch HistoryWriter::threadWatch() const
{
    return ThreadWatch(shared_);
}

bool HistoryWriter::ThreadWatch::waitForEnd(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->progress.wait_for(lock, timeout, [this] { return !shared_->started || shared_->ended; });
}

void HistoryWriter::run(std::shared_ptr<Shared> shared)
{
    Recording recording;
    std::unique_lock lock(shared->mutex);
    Clock::time_point nextTry = shared->clock.now();
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        if (shared->waiting.empty() || shared->abandoned) {
            break;
        }
        if (!shared->stopping && shared->clock.now() < nextTry) {
            shared->clock.waitUntil(lock, shared->wake, nextTry, [&] { return shared->stopping; });
        }
        // At the end, one more try whenever the one before was.
        const bool lastTry = shared->stopping;
        // Moved out, not copied, so that the one who hands steps on never waits long for the lock.
        const auto count = static_cast<std::ptrdiff_t>(std::min(shared->waiting.size(), largestBatch));
        shared->inFlight.assign(std::make_move_iterator(shared->waiting.begin()),
                                std::make_move_iterator(shared->waiting.begin() + count));
        shared->waiting.erase(shared->waiting.begin(), shared->waiting.begin() + count);
        lock.unlock();

        std::string failure;
        bool ended = false;
        try {
            failure = writeBatch(*shared, recording, shared->inFlight, ended);
        } catch (const SqliteError& error) {
            failure = error.what();
            // A damaged file is moved aside by the next open; after other failures the open store is tried again.
            if (error.isCorruption()) {
                recording.store.reset();
                recording.damaged = true;
            }
        } catch (const std::exception& error) {
            failure = error.what();
            recording.store.reset();
        }
        if (ended && shared->options.afterSessionEnds) {
            shared->options.afterSessionEnds();
        }

        lock.lock();
        shared->busy = false;
        if (shared->abandoned) {
            break;
        }
        if (failure.empty()) {
            shared->status.written += shared->inFlight.size();
        } else {
            shared->waiting.insert(shared->waiting.begin(), std::make_move_iterator(shared->inFlight.begin()),
                                   std::make_move_iterator(shared->inFlight.end()));
            ++shared->status.failures;
            shared->status.lastFailure = failure;
            nextTry = shared->clock.now() + shared->options.retryAfter;
        }
        shared->inFlight.clear();
        shared->progress.notify_all();
        if (!failure.empty() && lastTry) {
            break;
        }
    }
    lock.unlock();
    // Closing checkpoints the log: never while the lock is held.
    recording = {};
    lock.lock();
    shared->ended = true;
    shared->progress.notify_all();
}

} // namespace quorbel::history
