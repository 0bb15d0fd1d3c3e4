#include "progress/FactTableMaker.h"

#include "serving/WhileServing.h"

#include <QCoreApplication>

#include <system_error>
#include <thread>

namespace quorbel::progress {

FactTableMaker::FactTableMaker(Make make, QObject* parent) : QObject(parent), make_(std::move(make))
{
}

FactTableMaker::~FactTableMaker()
{
    if (running_) {
        running_->leave(std::chrono::seconds(2));
    }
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
    job->work = std::move(sources);
    job->owner = this;
    running_ = job;
    try {
        std::thread([job, make = make_] {
            int shown = -1;
            const auto progress = [&](double share) {
                const int percent = static_cast<int>(share * 100);
                if (percent != shown) {
                    shown = percent;
                    job->tellOwner([job, percent] { Q_EMIT job->owner->progressed(percent); });
                }
            };
            auto made = std::make_shared<MadeFactTable>();
            try {
                *made = make(job->work, job->cancel, progress);
            } catch (const std::bad_alloc&) {
                made->leftOut.push_back("the facts need more memory than there is");
            } catch (const std::exception& failure) {
                made->leftOut.push_back(failure.what());
            }
            job->tellOwner([job, made] { job->owner->ended(job, made); });
            job->finish();
        }).detach();
    } catch (const std::system_error& failure) {
        // No thread to be had: the facts are said to be left out, as a table that cannot be read would be.
        job->finish();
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
        const bool ended = runWhileServing([job] { job->waitUntilDone(); }, longestWait);
        // What the thread handed on is taken now, not after the caller has gone on.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (!ended || running_ == job) {
            break;
        }
    }
}

} // namespace quorbel::progress
