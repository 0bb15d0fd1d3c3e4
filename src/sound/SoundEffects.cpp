/*
 * Plays a table effect by walking its passes, groups and parts and turning each part into
 * TonePlayer calls, with random pitches and steps filled in on the way. One flag per pass records
 * whether the device is open, so neighbouring tone lists and sweeps share an opening and the pass
 * closes only what is still open. Random numbers are taken in a fixed order; moving a draw changes
 * which value the later ones get.
 */
#include "SoundEffects.h"

#include "SoundEffectTables.h"

#include "core/Rounding.h"

#include <type_traits>

namespace quorbel {

namespace {

// Int(1350 × R + 150): 150 to 1499 Hz.
Hertz drawPitch(IRandomSource& random)
{
    return Hertz{Int(1350 * random.next() + 150)};
}

// The bounds of a drawn sweep: a low pitch (10 to 160 Hz) and a high one at least 100 Hz higher.
struct SweepBounds {
    Hertz low;
    Hertz high;
};

SweepBounds drawBounds(IRandomSource& random)
{
    // Separate statements fix the order of the draws. With R = 0.4 each time, a = 70, m = 16 and b
    // = 16 × 70 + 70 = 1190.
    const std::int32_t a = Nearest(random.next() * 150 + 10);
    const std::int32_t m = Nearest(random.next() * 15 + 10);
    const std::int32_t b = Nearest(m * (random.next() * 150 + 10) + a);
    return {Hertz{a}, Hertz{b}};
}

Hertz drawStep(IRandomSource& random, SweepBounds bounds, SweepDirection direction)
{
    const double sign = direction == SweepDirection::Up ? 1.0 : -1.0;
    // For R from 0 to 1 the step cannot be zero: the bounds are at least 100 Hz apart, which makes
    // it 2 Hz or more in size. Bounds of 70 and 1190 with R = 0.4 give 5 × 1120 / 50 = 112, or
    // -112 downwards.
    return Hertz{Nearest(sign * (random.next() * 10 + 1) * (bounds.high - bounds.low).value / 50)};
}

} // namespace

SoundEffects::SoundEffects(ISoundDevice& device, IRandomSource& random, ISteadyClock& clock)
    : player_(device, clock), random_(random)
{
}

void SoundEffects::wrongBuzz()
{
    play(wrongBuzzEffect);
}

void SoundEffects::playRewardMelody()
{
    random_.reseed();
    const std::int32_t x = Nearest(random_.next() * 35);
    play(rewardMelodies[rewardMelodyIndex(x)]);
}

void SoundEffects::play(const SoundEffect& effect)
{
    player_.beginEffect();
    if (effect.reseed == Reseed::OnceAtStart)
        random_.reseed();
    for (int pass = 0; pass < effect.passes; ++pass) {
        if (effect.reseed == Reseed::EachPass)
            random_.reseed();
        playPass(effect.pass);
    }
}

void SoundEffects::playPass(std::span<const PartGroup> pass)
{
    bool open = false;
    for (const PartGroup& group : pass) {
        for (int i = 0; i < group.times; ++i) {
            for (const EffectPart& part : group.parts)
                playPart(part, open);
        }
    }
    if (open)
        player_.closeDevice();
}

void SoundEffects::playPart(const EffectPart& part, bool& open)
{
    const auto openOnce = [&] {
        if (!open)
            player_.openDevice();
        open = true;
    };
    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, ToneList>) {
                // Drawn pitches are settled before the device is opened.
                const std::vector<Tone> tones = tonesOf(kind.tones);
                openOnce();
                for (const Tone& tone : tones)
                    player_.playTone(tone.frequency, tone.duration);
            } else if constexpr (std::is_same_v<Kind, Sweep>) {
                openOnce();
                player_.sweep(kind.from, kind.to, kind.step);
            } else if constexpr (std::is_same_v<Kind, QueuedRun>) {
                // A run is an opening of its own: it closes the device behind it.
                player_.playRun(tonesOf(kind.tones));
                // Makes a following tone list or sweep open the device again, and keeps playPass
                // from closing it a second time.
                open = false;
            } else {
                // Only DrawnSweep is left for this branch; another kind added to EffectPart needs
                // its own branch above.
                playSweep(kind);
                open = true;
            }
        },
        part);
}

void SoundEffects::playSweep(const DrawnSweep& sweep)
{
    const SweepBounds bounds = drawBounds(random_);
    player_.openDevice();
    const Hertz step = drawStep(random_, bounds, sweep.direction);
    if (sweep.direction == SweepDirection::Up)
        player_.sweep(bounds.low, bounds.high, step);
    else
        player_.sweep(bounds.high, bounds.low, step);
}

std::vector<Tone> SoundEffects::tonesOf(std::span<const TableTone> tones)
{
    std::vector<Tone> resolved;
    resolved.reserve(tones.size());
    // A drawn tone takes one random number, in table order; a fixed one takes none.
    for (const TableTone& tone : tones)
        resolved.push_back({tone.pitch.drawn ? drawPitch(random_) : tone.pitch.fixed, tone.duration});
    return resolved;
}

} // namespace quorbel
