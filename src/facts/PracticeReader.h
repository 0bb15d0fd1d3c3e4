#pragma once

#include "core/ISteadyClock.h"
#include "facts/IPracticeHistory.h"
#include "facts/PracticeCandidate.h"
#include "facts/PracticeSetting.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace quorbel::facts {

// What reading the history for practice gave.
struct PracticeReading {
    PracticeSetting setting;
    std::vector<PracticeCandidate> candidates; // none while practice is off: the facts are not read then
};

// Reads the child's history for the next session on a thread of its own, bounded in time and in sessions, and hands
// over what it read when asked, never waiting for it: a history that cannot be read in time is no practice.
class PracticeReader {
public:
    struct Limits {
        // The reading gives up once this has passed since it began.
        std::chrono::milliseconds within{5000};
        // The newest sessions read: a fact's state is that of its last askings, which older sessions hardly change.
        std::size_t mostSessions = 400;
    };
    enum class Status { Reading, Ready, Failed, GaveUp, Taken };

    // Begins at once. The clock is read on the reader's thread too. The thread owns the history and the clock with the
    // reader, so that a reading still waiting on the history when the reader goes can end by itself later.
    PracticeReader(std::shared_ptr<IPracticeHistory> history, std::shared_ptr<ISteadyClock> clock, Limits limits);
    // Never waits for a reading that has not ended: it is told to stop and left to end by itself.
    ~PracticeReader();
    PracticeReader(const PracticeReader&) = delete;
    PracticeReader& operator=(const PracticeReader&) = delete;

    // What was read, once, when it is ready; otherwise none. Never waits.
    std::optional<PracticeReading> take();

    Status status() const;
    // Why the history could not be read, once it has failed.
    std::string failure() const;
    // Waits at most `limit` for the reading to end (ready, failed or given up); true when it has.
    bool waitUntilEnded(std::chrono::milliseconds limit);

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quorbel::facts
