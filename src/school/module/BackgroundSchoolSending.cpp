/*
 * Takes one background attempt from start() to a settled state, through a Shared block owned by
 * both the object and its thread. The thread runs run(), whose outcomes go through settle(). The
 * mutex guards state, failure, ending and sending; modulePaths and request need no lock, as they
 * are filled in before the thread exists and only read after.
 */
#include "school/module/BackgroundSchoolSending.h"

#include "school/module/ModuleLoading.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>

#include <sys/stat.h>

namespace quorbel::school {

struct BackgroundSchoolSending::Shared {
    std::vector<std::filesystem::path> modulePaths;
    SchoolSendingRequest request;

    mutable std::mutex mutex;
    mutable std::condition_variable settled;
    State state = State::NotStarted;
    std::string failure;
    bool ending = false;
    std::unique_ptr<ISchoolSending> sending;

    // A thread that could not be started ends here too. `made` is a parameter, so when `ending` is
    // set it is destroyed after the lock is released.
    void settle(State to, std::string why = {}, std::unique_ptr<ISchoolSending> made = {})
    {
        {
            const std::lock_guard lock(mutex);
            if (ending) {
                // The program ends: what was made goes at once, on this thread.
                why.clear();
            } else {
                sending = std::move(made);
            }
            state = to;
            failure = std::move(why);
        }
        settled.notify_all();
    }

    void run()
    {
        // A stat of one file: a machine without a school loads nothing.
        struct stat status {};
        // Only ENOENT counts as no setting: on another error, such as EACCES, the module is still
        // loaded and make() decides.
        if (::stat(request.settingFile.c_str(), &status) != 0 && errno == ENOENT) {
            settle(State::NoSetting);
            return;
        }
        std::string why;
        const auto make =
            loadModuleFunction<MakeSchoolSending>(modulePaths, makeSchoolSendingSymbol, "Quorbel's school sender", why);
        if (make == nullptr) {
            settle(State::Failed, why);
            return;
        }
        std::unique_ptr<ISchoolSending> made;
        try {
            made.reset(make(request, &why));
        } catch (const std::exception& failed) {
            why = failed.what();
        }
        if (!made) {
            settle(why.empty() ? State::NoSetting : State::Failed, why);
            return;
        }
        settle(State::Sending, {}, std::move(made));
    }
};

BackgroundSchoolSending::BackgroundSchoolSending(std::vector<std::filesystem::path> modulePaths,
                                                 SchoolSendingRequest request)
    : shared_(std::make_shared<Shared>())
{
    shared_->modulePaths = std::move(modulePaths);
    shared_->request = std::move(request);
}

BackgroundSchoolSending::~BackgroundSchoolSending()
{
    std::unique_ptr<ISchoolSending> sending;
    bool looking = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->ending = true;
        // Taken out under the lock but ended after it, so that a sender slow to end does not keep
        // the mutex.
        sending = std::move(shared_->sending);
        looking = shared_->state == State::Looking;
    }
    // The sender's own end, within its bound.
    sending.reset();
    if (thread_.joinable()) {
        // Still Looking, the thread may be deep in loading; it shares ownership of Shared, so it
        // can be let go. Otherwise the state is settled and the join waits only for its last
        // steps.
        if (looking) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
}

void BackgroundSchoolSending::start()
{
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->state != State::NotStarted) {
            return;
        }
        // Set before the thread exists, so that a second start() returns above and the thread's
        // own outcome is not overwritten.
        shared_->state = State::Looking;
    }
    try {
        thread_ = std::thread([shared = shared_] { shared->run(); });
    } catch (const std::system_error& failed) {
        shared_->settle(State::Failed, failed.what());
    }
}

std::function<void()> BackgroundSchoolSending::nudger() const
{
    return [weak = std::weak_ptr<Shared>(shared_)] {
        if (const std::shared_ptr<Shared> shared = weak.lock()) {
            // Held through the call, so that the destructor cannot take the sender out and destroy
            // it meanwhile.
            const std::lock_guard lock(shared->mutex);
            if (shared->sending) {
                shared->sending->sessionsWritten();
            }
        }
    };
}

BackgroundSchoolSending::State BackgroundSchoolSending::state() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->state;
}

std::string BackgroundSchoolSending::failure() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->failure;
}

bool BackgroundSchoolSending::waitUntilSettled(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    // The condition is checked before waiting: a settled state returns at once, one that stays
    // NotStarted uses up the whole timeout.
    return shared_->settled.wait_for(
        lock, timeout, [this] { return shared_->state != State::NotStarted && shared_->state != State::Looking; });
}

} // namespace quorbel::school
