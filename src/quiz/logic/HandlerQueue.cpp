#include "quiz/logic/HandlerQueue.h"

namespace quorbel {

void HandlerQueue::run(std::function<void()> handler)
{
    waiting_.push_back(std::move(handler));
    if (running_) {
        return;
    }
    running_ = true;
    const std::shared_ptr<bool> alive = alive_;
    // Whatever a handler throws, the queue keeps working for the next event.
    struct Done {
        HandlerQueue& queue;
        const std::shared_ptr<bool>& alive;
        ~Done()
        {
            if (*alive) {
                queue.running_ = false;
            }
        }
    } done{*this, alive};
    while (*alive && !waiting_.empty()) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
}

} // namespace quorbel
