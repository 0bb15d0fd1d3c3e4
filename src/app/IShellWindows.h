#pragma once

#include "session/IProgramWindows.h"

namespace quorbel {

// The window hand-over as the start form and the operation form need it: the program's windows, the backdrop
// behind them, and the sound indicator of the question form.
class IShellWindows : public IProgramWindows {
public:
    // Opens the backdrop, or brings it to the front; it stays open until the program ends.
    virtual void showBackdrop() = 0;
    // On the open question form: the loudspeaker shown and the ear hidden, as while sound is on.
    virtual void showLoudspeaker() = 0;
};

} // namespace quorbel
