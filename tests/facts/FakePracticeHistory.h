#pragma once

#include "facts/IPracticeHistory.h"

#include "HandMadeHistory.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

namespace quorbel::facts::testing {

// A child's history made by hand: its setting and sessions, read as a history file would be. It can fail, and it
// can hold its reader at the sessions until the test lets it go.
class FakePracticeHistory final : public IPracticeHistory {
public:
    FakePracticeHistory(PracticeSetting setting, const std::vector<HandMadeSession>& sessions) : setting_(setting)
    {
        for (std::size_t s = 0; s < sessions.size(); ++s) {
            history::SessionRecord record;
            record.uuid = "session-" + std::to_string(s);
            record.startedAt = startOf(sessions[s]);
            record.outcome = history::SessionOutcome::Finished;
            for (std::size_t q = 0; q < sessions[s].askings.size(); ++q) {
                questions_[record.uuid].push_back(questionOf(static_cast<int>(q) + 1, sessions[s].askings[q]));
            }
            sessions_.insert(sessions_.begin(), record); // newest first
        }
    }
    ~FakePracticeHistory() override
    {
        if (gone_) {
            gone_();
        }
    }

    // The history fails as a file that cannot be read does.
    void failWith(std::string why) { failure_ = std::move(why); }
    // The sessions wait until `release`, as behind a slow disk.
    void hold() { held_ = true; }
    void release()
    {
        // Told under the lock: once it is let go, the reader may end and the history go with it.
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Waits until a reader waits at the sessions.
    void waitUntilHolding()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return holding_; });
    }
    // Called as the history goes: when the last reader has let it go.
    void whenGone(std::function<void()> gone) { gone_ = std::move(gone); }

    PracticeSetting practiceSetting() override
    {
        if (!failure_.empty()) {
            throw std::runtime_error(failure_);
        }
        return setting_;
    }
    std::vector<history::SessionRecord> sessions() override
    {
        std::unique_lock lock(mutex_);
        holding_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
        return sessions_;
    }
    std::vector<history::QuestionRecord> questionsOf(const std::string& uuid) override { return questions_[uuid]; }

private:
    PracticeSetting setting_;
    std::vector<history::SessionRecord> sessions_;
    std::map<std::string, std::vector<history::QuestionRecord>> questions_;
    std::string failure_;
    std::function<void()> gone_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool holding_ = false;
};

} // namespace quorbel::facts::testing
