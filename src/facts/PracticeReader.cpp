/*
 * Reads the history on a thread and hands over the result under a mutex. The constructor starts
 * the thread, which runs Shared::read and finishes through end, where the status is set and
 * waiters are woken; take gives out a ready reading once. Reader and thread each hold Shared, so
 * it lives until both have let go.
 */
#include "facts/PracticeReader.h"

#include "facts/FactTableBuilder.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace quorbel::facts {

struct PracticeReader::Shared {
    std::shared_ptr<IPracticeHistory> history;
    std::shared_ptr<ISteadyClock> clock;
    Limits limits;
    std::chrono::steady_clock::time_point deadline;

    // Guards status, stopped, reading and failure. The members above are set before the thread
    // starts and not reassigned afterwards.
    std::mutex mutex;
    std::condition_variable ended;
    Status status = Status::Reading;
    bool stopped = false; // the reader has gone
    std::optional<PracticeReading> reading;
    std::string failure;

    // Asked between calls on the history: a call that is already waiting is not interrupted, and
    // the reading ends at the next check after it returns.
    bool goOn()
    {
        const bool inTime = clock->now() <= deadline;
        const std::lock_guard lock(mutex);
        return inTime && !stopped;
    }

    void end(Status to, std::optional<PracticeReading> read = std::nullopt, std::string why = {})
    {
        {
            const std::lock_guard lock(mutex);
            status = to;
            reading = std::move(read);
            failure = std::move(why);
        }
        ended.notify_all();
    }

    // The newest sessions with their questions, as a table of facts; none when time ran out or the reader went.
    std::optional<std::vector<PracticeCandidate>> readCandidates()
    {
        std::vector<history::SessionRecord> sessions = history->sessions();
        if (sessions.size() > limits.mostSessions) {
            // Cutting the tail keeps the newest sessions only because the history lists them
            // newest first.
            sessions.resize(limits.mostSessions);
        }
        FactTableBuilder builder;
        for (const history::SessionRecord& session : sessions) {
            if (!goOn()) {
                return std::nullopt;
            }
            const SessionKey key = builder.addSession(sessionInputOf(session, {}));
            for (const history::QuestionRecord& question : history->questionsOf(session.uuid)) {
                builder.addQuestion(key, question);
            }
        }
        if (!goOn()) {
            return std::nullopt;
        }
        return practiceCandidates(builder.build());
    }

    void read()
    {
        // An exception that left the thread's function would end the program, so each one becomes
        // a Failed status instead.
        try {
            PracticeReading read{history->practiceSetting(), {}};
            if (read.setting.on) {
                std::optional<std::vector<PracticeCandidate>> candidates = readCandidates();
                if (!candidates) {
                    end(Status::GaveUp);
                    return;
                }
                read.candidates = std::move(*candidates);
            }
            // Needed with practice off too, when readCandidates has not run and the setting alone
            // may have come too late.
            if (!goOn()) {
                end(Status::GaveUp);
                return;
            }
            end(Status::Ready, std::move(read));
        } catch (const std::exception& failed) {
            end(Status::Failed, std::nullopt, failed.what());
        } catch (...) {
            end(Status::Failed, std::nullopt, "the history could not be read");
        }
    }
};

PracticeReader::PracticeReader(std::shared_ptr<IPracticeHistory> history, std::shared_ptr<ISteadyClock> clock,
                               Limits limits)
    : shared_(std::make_shared<Shared>())
{
    shared_->history = std::move(history);
    shared_->clock = std::move(clock);
    shared_->limits = limits;
    shared_->deadline = shared_->clock->now() + limits.within;
    // Shared must be filled in before this line, as the thread uses it at once. The lambda's own
    // shared_ptr keeps it alive after a detach.
    thread_ = std::thread([shared = shared_] { shared->read(); });
}

PracticeReader::~PracticeReader()
{
    bool running = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopped = true;
        running = shared_->status == Status::Reading;
    }
    // A std::thread still joinable when destroyed ends the program, so it is either detached or
    // joined. Once the status has left Reading, the thread has only to wake waiters and return, so
    // the join is short.
    if (running) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

std::optional<PracticeReading> PracticeReader::take()
{
    const std::lock_guard lock(shared_->mutex);
    if (shared_->status != Status::Ready) {
        return std::nullopt;
    }
    shared_->status = Status::Taken;
    // Moving out of an optional would leave it holding an emptied value; the exchange leaves it
    // with none.
    return std::exchange(shared_->reading, std::nullopt);
}

PracticeReader::Status PracticeReader::status() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->status;
}

std::string PracticeReader::failure() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->failure;
}

bool PracticeReader::waitUntilEnded(std::chrono::milliseconds limit)
{
    std::unique_lock lock(shared_->mutex);
    // The condition is tested before waiting, so a reading that has already ended returns at once,
    // and a spurious wake-up does not count as an end.
    return shared_->ended.wait_for(lock, limit, [&] { return shared_->status != Status::Reading; });
}

} // namespace quorbel::facts
