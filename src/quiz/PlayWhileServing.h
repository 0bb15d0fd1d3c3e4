#pragma once

#include <functional>

namespace quorbel {

// Plays a sound to its end without freezing the windows: the sound runs on a worker thread while this thread
// goes on serving window events other than user input (painting, timers, posted events, the desktop's checks
// that the program still answers). Mouse clicks, key presses and close requests made meanwhile stay queued, in
// order, and are handled once the sound is over. Returns when the sound has ended; whatever it throws is dropped,
// as a failing sound never stops the program.
void playWhileServing(const std::function<void()>& sound);

} // namespace quorbel
