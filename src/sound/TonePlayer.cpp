/*
 * Hands tones to the device and waits for them, under a deadline, so that a device that keeps
 * reporting unplayed tones cannot hold the caller for ever. The deadline is set when the device is
 * first opened and grows by the length of each tone or run, so time left over from one tone
 * carries over to the next.
 */
#include "TonePlayer.h"

#include "DeviceFrequency.h"

#include "core/Rounding.h"

namespace quorbel {

namespace {
constexpr int voice = 1;
constexpr int queueEmpty = 1;
} // namespace

TonePlayer::TonePlayer(ISoundDevice& device, ISteadyClock& clock) : device_(device), clock_(clock)
{
}

void TonePlayer::beginEffect()
{
    device_.beginEffect();
}

void TonePlayer::openDevice()
{
    device_.openSound();
    if (opened_)
        return;
    opened_ = true;
    // Taken after the device has opened, so a slow first open (audio starting up) costs no allowance.
    beginAllowance();
}

void TonePlayer::closeDevice()
{
    device_.closeSound();
    opened_ = false;
}

void TonePlayer::playTone(Hertz frequency, std::int16_t duration)
{
    // Without an opening to share, the tone gets an allowance of its own.
    if (!opened_)
        beginAllowance();
    device_.setVoiceSound(voice, DeviceFrequency::of(frequency), duration);
    device_.startSound();
    waitUntilPlayed(duration);
}

void TonePlayer::sweep(Hertz from, Hertz to, Hertz step)
{
    if (step == Hertz{0}) // would never pass the bound
        return;
    const bool upwards = step > Hertz{0};
    // The bound itself is played if a step lands on it. A 1200 Hz tone lasts 12 units, a 40 Hz one
    // 0.
    for (Hertz f = from; upwards ? f <= to : f >= to; f += step)
        playTone(f, static_cast<std::int16_t>(Nearest(f.value / 100.0)));
}

void TonePlayer::playRun(std::span<const Tone> tones)
{
    openDevice();
    std::int64_t units = 0;
    for (const Tone& tone : tones) {
        device_.setVoiceSound(voice, DeviceFrequency::of(tone.frequency), tone.duration);
        units += tone.duration;
    }
    device_.startSound();
    waitUntilPlayed(units);
    closeDevice();
}

void TonePlayer::beginAllowance()
{
    deadline_ = clock_.now() + waitMargin;
    gaveUp_ = false;
}

void TonePlayer::waitUntilPlayed(std::int64_t units)
{
    // A run of 150, 100 and 90 units moves the deadline by 340. After a timeout, later tones are
    // still handed over but not waited for until a new allowance begins.
    deadline_ += units * unit;
    if (gaveUp_)
        return;
    while (device_.waitSoundState(queueEmpty) != 0) {
        if (clock_.now() >= deadline_) {
            gaveUp_ = true;
            return;
        }
    }
}

} // namespace quorbel
