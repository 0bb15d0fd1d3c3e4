#pragma once

#include "Hertz.h"
#include "ISoundDevice.h"
#include "Tone.h"
#include "core/ISteadyClock.h"

#include <chrono>
#include <cstdint>
#include <span>

namespace quorbel {

// Plays tones on voice 1 of a sound device: single tones, sweeps of tones and queued runs.
// The waits of one opening of the device (from openDevice to closeDevice) together last no longer
// than all the tones queued in it plus one small margin, so a device that never reports its queue
// as played, or plays far too slowly, cannot hold the quiz. Once a wait has run out of time the
// rest of the opening is queued without waiting.
class TonePlayer {
public:
    static constexpr std::chrono::milliseconds unit{1};
    static constexpr std::chrono::milliseconds waitMargin{200};

    TonePlayer(ISoundDevice& device, ISteadyClock& clock);

    // Tells the device that an effect begins.
    void beginEffect();

    // Opens the device; opening it again before closeDevice changes nothing, and the opening's
    // time allowance goes on.
    void openDevice();
    void closeDevice();

    // Hands one tone to the already opened device, starts it and returns once the device reports
    // its queue as played (a device may report that a little early, so that the next tone follows
    // without a gap; closeDevice then waits for the rest). A tone played outside openDevice and
    // closeDevice is an opening of its own for the time allowance.
    void playTone(Hertz frequency, std::int16_t duration);

    // Plays from, from + step, from + 2 step, ... as long as the pitch has not passed to (upwards
    // for a positive step, downwards for a negative one), each tone lasting Nearest(f / 100) units.
    void sweep(Hertz from, Hertz to, Hertz step);

    // One pass of a queued run: opens the device, queues all tones, plays them as one block and
    // closes the device.
    void playRun(std::span<const Tone> tones);

private:
    void beginAllowance();
    void waitUntilPlayed(std::int64_t units);

    ISoundDevice& device_;
    ISteadyClock& clock_;
    bool opened_ = false;
    // When the tones queued so far in this opening should all have played, plus the margin.
    std::chrono::steady_clock::time_point deadline_{};
    // A wait of this opening ran out of time: the device is not keeping up, so stop waiting for it.
    bool gaveUp_ = false;
};

} // namespace quorbel
