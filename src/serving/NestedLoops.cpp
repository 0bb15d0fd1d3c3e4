#include "serving/NestedLoops.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace quorbel {
namespace {

struct HeldTask {
    QPointer<QObject> context;
    std::function<void()> task;
};

int loopDepth = 0;
// Tasks whose turn came while a nested loop ran; handed back to the main loop when the last one ends.
std::vector<HeldTask> heldTasks;

void post(HeldTask held)
{
    QObject* const context = held.context.data();
    if (!context) {
        return;
    }
    // Queued: the task runs once the event loop is reached again, never inside the code that asked for it.
    QMetaObject::invokeMethod(
        context,
        [held = std::move(held)]() mutable {
            if (loopDepth > 0) {
                heldTasks.push_back(std::move(held));
                return;
            }
            held.task();
        },
        Qt::QueuedConnection);
}

} // namespace

NestedLoopScope::NestedLoopScope()
{
    ++loopDepth;
}

NestedLoopScope::~NestedLoopScope()
{
    if (--loopDepth > 0) {
        return;
    }
    std::vector<HeldTask> released = std::exchange(heldTasks, {});
    for (HeldTask& held : released) {
        post(std::move(held));
    }
}

void afterNestedLoops(QObject& context, std::function<void()> task)
{
    post({QPointer<QObject>(&context), std::move(task)});
}

} // namespace quorbel
