#pragma once

#include "DeviceFrequency.h"

#include <cstdint>

namespace quorbel {

// A tone output with one queue of tones per voice. The effects only use voice 1, and they never
// look at how a call went: a device that cannot play simply stays silent.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;

    // An effect begins. A device whose output went away or stopped playing in an earlier effect may
    // try to get one again now, once for the whole effect.
    virtual void beginEffect() = 0;

    // Makes the device ready for tones; calling it on a device that is already open does no harm.
    virtual void openSound() = 0;

    // Appends a tone to the voice's queue without sounding it yet. The duration is in units of 1 ms.
    virtual void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) = 0;

    // Starts playing the queued tones in order.
    virtual void startSound() = 0;

    // Answers 0 once the queue has been played (state 1: queue empty); any other answer means
    // "not yet, ask again". A device that plays ahead of its caller may answer 0 while the last few
    // milliseconds are still queued, so that the next tone can follow without a gap; closeSound
    // then waits for them. May block for a few milliseconds before answering.
    virtual int waitSoundState(int state) = 0;

    // Releases the device once the started tones have played; tones set but not started are dropped.
    virtual void closeSound() = 0;
};

} // namespace quorbel
