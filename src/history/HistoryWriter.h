#pragma once

#include "history/IHistorySink.h"
#include "history/IWaitingClock.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace quorbel::history {

// Writes the steps it takes into the user's history on a thread of its own, so that the one who hands them on
// (the user-interface thread) spends only the time of a queue's push. The thread starts at the first step, which
// opens the store and first writes what an earlier program kept in pending files. Steps the store cannot take
// (read-only, full, locked for longer than its busy timeout, not openable) wait and are tried again a little later,
// a batch at a time, each batch in one transaction; a failure is never reported to the one who hands them on. A
// damaged file is moved aside and a new one begun. What is still not written when the writer ends is kept in a
// pending file for the next program that records.
class HistoryWriter final : public IHistorySink {
    struct Shared;

public:
    struct Options {
        std::filesystem::path file;
        // Where pending steps go when the store's own folder cannot take them (a full disk): a folder of the user's
        // with room, the runtime folder. None: only beside the store.
        std::filesystem::path spareFolder{};
        // After a failure, the next try.
        std::chrono::milliseconds retryAfter{1000};
        // Steps kept while the store cannot take them (about a hundred sessions); later ones are dropped.
        std::size_t mostWaiting = 20000;
        // At the end, how long the steps still waiting may hold the program up, in all ...
        std::chrono::milliseconds finishWithin{1500};
        // ... of which this last part is left for keeping what is not written in a pending file.
        std::chrono::milliseconds keepWithin{250};
        // The clock the writer decides and waits by; the system's steady clock when none is given.
        IWaitingClock* clock = nullptr;
        // Called on the writer's thread after each commit that ended a session or named it (its result, the
        // certificate's name, a session left) or wrote the steps of programs before: what a school's sender waits
        // for. It must return at once.
        std::function<void()> afterSessionEnds{};
    };

    // How the writing has gone, for tests and benchmarks.
    struct Status {
        std::size_t written = 0;
        std::size_t waiting = 0;  // taken and not yet written
        std::size_t inFlight = 0; // of them, being written now
        std::size_t dropped = 0;
        std::size_t failures = 0;
        std::string lastFailure;
        std::size_t recovered = 0; // steps written from the pending files of programs before
    };

    // Sees the writer's thread to its end, also once the writer is gone (a thread left at the end): for tests, so
    // that nothing of theirs outlives them.
    class ThreadWatch {
    public:
        // True once the thread has ended, or when there was none.
        bool waitForEnd(std::chrono::milliseconds timeout) const;

    private:
        friend class HistoryWriter;
        explicit ThreadWatch(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
        std::shared_ptr<Shared> shared_;
    };

    explicit HistoryWriter(Options options);
    // Waits up to finishWithin − keepWithin for the steps still waiting, then keeps what is not written in a pending
    // file; a thread still at work then is left to end with the program (an unfinished transaction is rolled back
    // by the next open, and every step it might still write is kept as well).
    ~HistoryWriter() override;
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    void take(HistoryEvent event) override;

    Status status() const;
    // True once every step taken so far is written; false if that has not happened within the time.
    bool waitUntilWritten(std::chrono::milliseconds timeout) const;
    ThreadWatch threadWatch() const;

private:
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quorbel::history
