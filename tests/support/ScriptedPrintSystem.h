#pragma once

#include "printing/logic/IPrintSystem.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::testing {

// A print system that answers as the test says and notes every call. One kind of call can be held: it then waits
// until the test lets it go, as a call to a print system that has stopped answering does.
class ScriptedPrintSystem final : public IPrintSystem {
public:
    enum class Call { DefaultQueue, CreateJob, SendDocument, CancelJob };

    // The default queue: an office printer with US letter paper, 6.35 mm margins.
    std::optional<PrintQueue> queue =
        PrintQueue{"Office", true, {}, Paper{"na_letter_8.5x11in", 21590, 27940, 635, 635, 635, 635}};
    JobStart job{7, {}};
    std::string sendFailure;

    ~ScriptedPrintSystem() override { release(); }

    // The next call of this kind waits until release(); `onHeld` runs on the caller's thread as it starts waiting.
    void holdAt(Call call, std::function<void()> onHeld = {})
    {
        const std::lock_guard lock(mutex_);
        held_ = call;
        onHeld_ = std::move(onHeld);
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex_);
            held_.reset();
        }
        changed_.notify_all();
    }
    // True once a call is waiting at the hold, within `limit`.
    bool waitUntilHeld(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return holding_; });
    }

    std::vector<std::string> calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    // The last document sent.
    std::string document() const
    {
        const std::lock_guard lock(mutex_);
        return document_;
    }

    std::optional<PrintQueue> defaultQueue() override
    {
        enter(Call::DefaultQueue, "defaultQueue");
        return queue;
    }
    JobStart createJob(const std::string& name, const std::string& title, const std::string& media) override
    {
        enter(Call::CreateJob, "createJob " + name + " \"" + title + "\" " + media);
        return job;
    }
    std::string sendDocument(const std::string& name, int number, std::string_view pdf) override
    {
        enter(Call::SendDocument, "sendDocument " + name + " " + std::to_string(number));
        const std::lock_guard lock(mutex_);
        document_ = pdf;
        return sendFailure;
    }
    void cancelJob(const std::string& name, int number) override
    {
        enter(Call::CancelJob, "cancelJob " + name + " " + std::to_string(number));
    }

private:
    void enter(Call call, std::string noted)
    {
        std::unique_lock lock(mutex_);
        calls_.push_back(std::move(noted));
        if (held_ != call) {
            return;
        }
        holding_ = true;
        const std::function<void()> onHeld = onHeld_;
        lock.unlock();
        changed_.notify_all();
        if (onHeld) {
            onHeld();
        }
        lock.lock();
        changed_.wait(lock, [this, call] { return held_ != call; });
        holding_ = false;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Call> held_;
    std::function<void()> onHeld_;
    bool holding_ = false;
    std::vector<std::string> calls_;
    std::string document_;
};

} // namespace quorbel::testing
