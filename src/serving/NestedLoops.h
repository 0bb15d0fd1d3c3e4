#pragma once

#include <functional>

class QObject;

namespace quorbel {

// Marks an event loop that the program runs inside another one: a dialog's exec(), the loop that serves the
// windows while a sound plays or a file is written. Such a loop delivers events while its caller waits on the
// stack, so whatever that caller still uses (its window, the code behind the window, a dialog's parent) must not be
// destroyed meanwhile: work that destroys goes through afterNestedLoops, which holds it until the last of these
// loops has ended. User-interface thread only.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;
};

// Runs `task` once the event being handled now is over and no nested loop runs: when control is back in the
// program's main loop, or, if a nested loop is running then, right after the last one has ended and its caller has
// carried on. Nothing runs if `context` is destroyed first.
void afterNestedLoops(QObject& context, std::function<void()> task);

} // namespace quorbel
