/*
 * Takes one document from finding the queue through drawing and job creation to sending, while
 * another thread may stop waiting at any moment. The mutex guards the state both sides share, and
 * whichever of answer() and stopWaiting() takes it first decides the outcome. It is not held
 * during print system calls or drawing, so stopWaiting() never has to wait for a slow server.
 */
#include "printing/logic/PrintAttempt.h"

#include <utility>

namespace quorbel {

PrintAttempt::PrintAttempt(std::shared_ptr<IPrintSystem> printSystem, std::string title, PageMaker makePage)
    : printSystem_(std::move(printSystem)), title_(std::move(title)), makePage_(std::move(makePage))
{
}

void PrintAttempt::run() noexcept
{
    try {
        attempt();
    } catch (const std::exception& error) {
        // queue_ is read without the lock here because only this thread writes it.
        answer({Ending::NotPrinted, queue_, error.what()});
    } catch (...) {
        answer({Ending::NotPrinted, queue_, "an unexpected failure"});
    }
    // Set last and on every way out, given up or not, so hasEnded() turns true only when no print
    // system call is left to make.
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

PrintAttempt::Result PrintAttempt::stopWaiting()
{
    const std::lock_guard lock(mutex_);
    if (answered_) {
        return *answered_;
    }
    givenUp_ = true;
    // queue_ is still empty if the default queue was not yet known, which lets the caller tell a
    // silent print system from a silent printer.
    return {Ending::NotAnswered, queue_, {}};
}

bool PrintAttempt::hasEnded() const
{
    const std::lock_guard lock(mutex_);
    return ended_;
}

void PrintAttempt::attempt()
{
    const std::optional<PrintQueue> queue = printSystem_->defaultQueue();
    if (!queue) {
        answer({Ending::NoPrinter, {}, {}});
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_ = queue->name;
    }
    if (!queue->acceptingJobs) {
        answer({Ending::NotAccepting, queue->name, queue->stateMessage});
        return;
    }
    // Given up, the attempt draws nothing either: the program may be ending.
    if (isGivenUp()) {
        return;
    }
    const std::string page = makePage_(queue->paper);
    if (page.empty()) {
        answer({Ending::NotPrinted, queue->name, "the page could not be drawn"});
        return;
    }
    // Drawing may have outlasted the wait; stopping here leaves no job to cancel.
    if (isGivenUp()) {
        return;
    }
    const IPrintSystem::JobStart job =
        printSystem_->createJob(queue->name, title_, queue->paper ? queue->paper->media : std::string());
    if (job.number == 0) {
        answer({Ending::NotPrinted, queue->name, job.failure});
        return;
    }
    // From here on the job exists on the server, so giving up means cancelling it and not just
    // returning.
    if (isGivenUp()) {
        printSystem_->cancelJob(queue->name, job.number);
        return;
    }
    const std::string failure = printSystem_->sendDocument(queue->name, job.number, page);
    if (!failure.empty()) {
        // A job without its document would wait in the queue for a while: it goes at once.
        printSystem_->cancelJob(queue->name, job.number);
        answer({Ending::NotPrinted, queue->name, failure});
        return;
    }
    // The wait may have ended while the document was being sent. The caller then has NotAnswered
    // already, so the job is cancelled rather than reported as printed.
    if (!answer({Ending::Printed, queue->name, {}})) {
        printSystem_->cancelJob(queue->name, job.number);
    }
}

bool PrintAttempt::isGivenUp() const
{
    const std::lock_guard lock(mutex_);
    return givenUp_;
}

bool PrintAttempt::answer(Result result)
{
    const std::lock_guard lock(mutex_);
    if (givenUp_) {
        return false;
    }
    answered_ = std::move(result);
    return true;
}

} // namespace quorbel
