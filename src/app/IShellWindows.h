#pragma once

#include "session/IProgramWindows.h"

namespace quorbel {

// The window hand-over as the start form needs it: the program's windows and the backdrop behind them.
class IShellWindows : public IProgramWindows {
public:
    // Opens the backdrop, or brings it to the front; it stays open until the program ends.
    virtual void showBackdrop() = 0;
};

} // namespace quorbel
