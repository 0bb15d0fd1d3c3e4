#include "progress/FactTableMaker.h"

#include "serving/WhileServing.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace quorbel::progress {

// What the maker and its thread share, owned by both.
struct FactTableMaker::Job {
    FactSources sources;
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable changed;
    // The maker, for the thread to hand it what it made; none once the maker has gone. Under the mutex.
    FactTableMaker* maker = nullptr;
    bool done = false;

    template <typename Step>
    void tellMaker(Step step)
    {
        const std::lock_guard lock(mutex);
        if (maker != nullptr) {
            QMetaObject::invokeMethod(maker, std::move(step), Qt::QueuedConnection);
        }
    }
};

FactTableMaker::FactTableMaker(Make make, QObject* parent) : QObject(parent), make_(std::move(make))
{
}

FactTableMaker::~FactTableMaker()
{
    if (!running_) {
        return;
    }
    std::unique_lock lock(running_->mutex);
    running_->maker = nullptr;
    running_->cancel = true;
    running_->changed.wait_for(lock, std::chrono::seconds(2), [this] { return running_->done; });
}

void FactTableMaker::make(FactSources sources)
{
    if (running_) {
        running_->cancel = true;
        waiting_ = std::move(sources);
        return;
    }
    start(std::move(sources));
}

void FactTableMaker::start(FactSources sources)
{
    auto job = std::make_shared<Job>();
    job->sources = std::move(sources);
    job->maker = this;
    running_ = job;
    try {
        std::thread([job, make = make_] {
            int shown = -1;
            const auto progress = [&](double share) {
                const int percent = static_cast<int>(share * 100);
                if (percent != shown) {
                    shown = percent;
                    job->tellMaker([job, percent] { Q_EMIT job->maker->progressed(percent); });
                }
            };
            auto made = std::make_shared<MadeFactTable>();
            try {
                *made = make(job->sources, job->cancel, progress);
            } catch (const std::bad_alloc&) {
                made->leftOut.push_back("the facts need more memory than there is");
            } catch (const std::exception& failure) {
                made->leftOut.push_back(failure.what());
            }
            job->tellMaker([job, made] { job->maker->ended(job, made); });
            const std::lock_guard lock(job->mutex);
            job->done = true;
            job->changed.notify_all();
        }).detach();
    } catch (const std::system_error& failure) {
        // No thread to be had: the facts are said to be left out, as a table that cannot be read would be.
        job->done = true;
        auto made = std::make_shared<MadeFactTable>();
        made->leftOut.push_back(std::string("the facts cannot be worked out now: ") + failure.what());
        QMetaObject::invokeMethod(
            this, [this, job, made] { ended(job, made); }, Qt::QueuedConnection);
    }
}

void FactTableMaker::ended(const std::shared_ptr<Job>& job, std::shared_ptr<MadeFactTable> made)
{
    if (job != running_) {
        return;
    }
    running_.reset();
    if (waiting_) {
        FactSources next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    if (job->cancel) {
        return;
    }
    table_ = std::move(made);
    Q_EMIT tableMade();
}

void FactTableMaker::waitForTable()
{
    // Each file's reading is bounded in time; past this a table is not waited for any longer.
    constexpr std::chrono::seconds longestWait(60);
    while (running_) {
        const std::shared_ptr<Job> job = running_;
        const bool ended = runWhileServing(
            [job] {
                std::unique_lock lock(job->mutex);
                job->changed.wait(lock, [&job] { return job->done; });
            },
            longestWait);
        // What the thread handed on is taken now, not after the caller has gone on.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (!ended || running_ == job) {
            break;
        }
    }
}

} // namespace quorbel::progress
