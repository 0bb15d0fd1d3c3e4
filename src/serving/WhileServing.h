#pragma once

#include <chrono>
#include <functional>

namespace quorbel {

// Runs `work` (a sound, a file being written, a page being printed) on a worker thread while this thread goes on
// serving window events other than user input: painting, timers, posted events, the desktop's checks that the
// program still answers. Mouse clicks, key presses and close requests made meanwhile stay queued, in order, and
// are handled once the work is over. Returns when the work has ended; whatever it throws is dropped, as the
// windows must go on whatever fails there. The loop is a nested loop of its own (NestedLoopScope).
void runWhileServing(const std::function<void()>& work);

// The same, waiting at most `limit`: true when the work ended within it. Work that has not ended by then runs on
// to its own end on its thread, after this has returned, so it must own everything it uses.
bool runWhileServing(std::function<void()> work, std::chrono::milliseconds limit);

} // namespace quorbel
