#pragma once

#include "history/IHistorySink.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace quorbel::history {

// Writes the steps it takes into the user's history on a thread of its own, so that the one who hands them on
// (the user-interface thread) spends only the time of a queue's push. The store is opened at the first step. Steps
// the store cannot take (read-only, full, locked for longer than its busy timeout, not openable) wait and are tried
// again a little later, a batch at a time, each batch in one transaction; a failure is never reported to the one
// who hands them on. A damaged file is moved aside and a new one begun.
class HistoryWriter final : public IHistorySink {
public:
    struct Options {
        std::filesystem::path file;
        // After a failure, the next try.
        std::chrono::milliseconds retryAfter{1000};
        // Steps kept while the store cannot take them (about a hundred sessions); later ones are dropped.
        std::size_t mostWaiting = 20000;
        // At the end, how long the steps still waiting may hold the program up.
        std::chrono::milliseconds finishWithin{1500};
    };

    // How the writing has gone, for tests and benchmarks.
    struct Status {
        std::size_t written = 0;
        std::size_t waiting = 0;  // taken and not yet written
        std::size_t inFlight = 0; // of them, being written now
        std::size_t dropped = 0;
        std::size_t failures = 0;
        std::string lastFailure;
    };

    explicit HistoryWriter(Options options);
    // Waits up to finishWithin for the steps still waiting; a thread still at work then is left to end with the
    // program (an unfinished transaction is rolled back by the next open).
    ~HistoryWriter() override;
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    void take(HistoryEvent event) override;

    Status status() const;
    // True once every step taken so far is written; false if that has not happened within the time.
    bool waitUntilWritten(std::chrono::milliseconds timeout) const;

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quorbel::history
