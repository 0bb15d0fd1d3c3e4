#pragma once

#include "ISoundDevice.h"
#include "ISteadyClock.h"
#include "Tone.h"

#include <chrono>
#include <cstdint>
#include <span>

namespace quorbel {

// Plays tones on voice 1 of a sound device: single tones, sweeps of tones and queued runs.
// Every wait for the device is bounded by the length of what was queued plus a small margin, so a
// device that never reports its queue as played cannot hold the quiz.
class TonePlayer {
public:
    static constexpr std::chrono::milliseconds unit{1};
    static constexpr std::chrono::milliseconds waitMargin{200};

    TonePlayer(ISoundDevice& device, ISteadyClock& clock);

    void openDevice();
    void closeDevice();

    // Plays one tone on the already opened device and returns when it has been played.
    void playTone(std::int32_t frequency, std::int16_t duration);

    // Plays from, from + step, from + 2 step, ... as long as the pitch has not passed to (upwards
    // for a positive step, downwards for a negative one), each tone lasting Nearest(f / 100) units.
    void sweep(std::int32_t from, std::int32_t to, std::int32_t step);

    // One pass of a queued run: opens the device, queues all tones, plays them as one block and
    // closes the device.
    void playRun(std::span<const Tone> tones);

    // The frequency as the device takes it: hertz in the high 16 bits, no fraction.
    static std::uint32_t deviceFrequency(std::int32_t frequency);

private:
    void waitUntilPlayed(std::int64_t units);

    ISoundDevice& device_;
    ISteadyClock& clock_;
};

} // namespace quorbel
