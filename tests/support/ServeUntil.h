#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quorbel::testing {

// Serves the windows until `done` holds or five seconds have passed (only work that never ends, such as a print
// system that never answers, takes long). True when it holds.
template <typename Condition>
bool serveUntil(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

} // namespace quorbel::testing
