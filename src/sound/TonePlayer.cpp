#include "TonePlayer.h"

#include "engine/Rounding.h"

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
}

void TonePlayer::closeDevice()
{
    device_.closeSound();
}

std::uint32_t TonePlayer::deviceFrequency(std::int32_t frequency)
{
    return static_cast<std::uint32_t>(frequency) << 16;
}

void TonePlayer::playTone(std::int32_t frequency, std::int16_t duration)
{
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
    device_.openSound();
    std::int64_t units = 0;
    for (const Tone& tone : tones) {
        device_.setVoiceSound(voice, deviceFrequency(tone.frequency), tone.duration);
        units += tone.duration;
    }
    device_.startSound();
    waitUntilPlayed(units);
    device_.closeSound();
}

void TonePlayer::waitUntilPlayed(std::int64_t units)
{
    const auto deadline = clock_.now() + units * unit + waitMargin;
    while (device_.waitSoundState(queueEmpty) != 0) {
        if (clock_.now() >= deadline)
            return;
    }
}

} // namespace quorbel
