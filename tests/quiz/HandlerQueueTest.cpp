/*
 * Checks that a handler started while another is running is held back until that one has returned,
 * and that the queue copes with a handler that throws or destroys it.
 */
#include "quiz/logic/HandlerQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorbel {
namespace {

TEST(HandlerQueue, AHandlerThatComesInWhileAnotherRunsWaitsAndRunsAfterItInOrder)
{
    HandlerQueue queue;
    std::vector<std::string> log;
    queue.run([&] {
        log.push_back("first starts");
        // As events served while the first waits for its sound.
        queue.run([&] { log.push_back("second"); });
        queue.run([&] { log.push_back("third"); });
        // Both nested run calls have returned by now without running their handlers, which is why
        // the log still holds a single entry.
        EXPECT_EQ(queue.waiting(), 2u);
        EXPECT_TRUE(queue.busy());
        log.push_back("first ends");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "first ends", "second", "third"}));
    EXPECT_FALSE(queue.busy());
}

TEST(HandlerQueue, KeepsWorkingAfterAHandlerThrew)
{
    HandlerQueue queue;
    EXPECT_THROW(queue.run([] { throw std::runtime_error("failed"); }), std::runtime_error);
    bool ran = false;
    queue.run([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(HandlerQueue, RunsNothingMoreOnceAHandlerDestroyedIt)
{
    auto queue = std::make_unique<HandlerQueue>();
    bool laterRan = false;
    queue->run([&] {
        queue->run([&] { laterRan = true; });
        // The queue goes away while its own run is still on the stack. After the handler returns,
        // run must notice this without reading its members, and the waiting handler is dropped.
        queue.reset();
    });
    EXPECT_FALSE(laterRan);
}

} // namespace
} // namespace quorbel
