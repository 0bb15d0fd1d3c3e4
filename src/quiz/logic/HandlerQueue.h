#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace quorbel {

// Runs a window's handlers one at a time, each to its end. A handler that comes in while another one runs (from an
// event served while that one waits for its sound) waits its turn and runs right after, in the order they came.
// The queue may be destroyed by a handler it runs; it then runs nothing more.
class HandlerQueue {
public:
    HandlerQueue() = default;
    ~HandlerQueue() { *alive_ = false; }
    HandlerQueue(const HandlerQueue&) = delete;
    HandlerQueue& operator=(const HandlerQueue&) = delete;

    void run(std::function<void()> handler);

    // A handler is running (or waiting for its sound).
    bool busy() const { return running_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace quorbel
