#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace quorbel {

// The busy pointer over the program's windows for as long as it lives: while the program waits for the printer or
// the disk. User-interface thread only.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace quorbel
