#include "TonePlayer.h"

#include "core/Rounding.h"

namespace quorbel {

namespace {
constexpr int voice = 1;
constexpr int queueEmpty = 1;
} // namespace

TonePlayer::TonePlayer(ISoundDevice& device, ISteadyClock& clock) : device_(device), clock_(clock)
{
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

std::uint32_t TonePlayer::deviceFrequency(std::int32_t frequency)
{
    return static_cast<std::uint32_t>(frequency) << 16;
}

void TonePlayer::playTone(std::int32_t frequency, std::int16_t duration)
{
    if (!opened_)
        beginAllowance();
    device_.setVoiceSound(voice, deviceFrequency(frequency), duration);
    device_.startSound();
    waitUntilPlayed(duration);
}

void TonePlayer::sweep(std::int32_t from, std::int32_t to, std::int32_t step)
{
    if (step == 0) // would never pass the bound
        return;
    for (std::int32_t f = from; step > 0 ? f <= to : f >= to; f += step)
        playTone(f, static_cast<std::int16_t>(Nearest(f / 100.0)));
}

void TonePlayer::playRun(std::span<const Tone> tones)
{
    openDevice();
    std::int64_t units = 0;
    for (const Tone& tone : tones) {
        device_.setVoiceSound(voice, deviceFrequency(tone.frequency), tone.duration);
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
