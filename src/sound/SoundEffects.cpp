#include "SoundEffects.h"

#include "Tone.h"

#include "core/Rounding.h"

#include <array>

namespace quorbel {

namespace {

constexpr std::array<Tone, 3> buzzRun{{{200, 150}, {100, 100}, {80, 90}}};
constexpr std::array<Tone, 3> chimeRun{{{1500, 50}, {1000, 50}, {800, 40}}};

// The low sweep that closes most melodies: 40 Hz up to 490 Hz in steps of 25.
void lowSweep(TonePlayer& player)
{
    player.sweep(40, 500, 25);
}

} // namespace

SoundEffects::SoundEffects(ISoundDevice& device, IRandomSource& random, ISteadyClock& clock)
    : player_(device, clock), random_(random)
{
}

void SoundEffects::playTone(std::int32_t frequency, std::int16_t duration)
{
    player_.playTone(frequency, duration);
}

void SoundEffects::wrongBuzz()
{
    for (int pass = 0; pass < 2; ++pass)
        player_.playRun(buzzRun);
}

void SoundEffects::playRewardMelody()
{
    using Melody = void (SoundEffects::*)();
    static constexpr std::array<Melody, 10> firstTen{
        &SoundEffects::melody00, &SoundEffects::melody01, &SoundEffects::melody02, &SoundEffects::melody03,
        &SoundEffects::melody04, &SoundEffects::melody05, &SoundEffects::melody06, &SoundEffects::melody07,
        &SoundEffects::melody08, &SoundEffects::melody09};

    random_.reseed();
    const std::int32_t x = Nearest(random_.next() * 35);
    if (x < 10)
        (this->*firstTen[static_cast<std::size_t>(x)])();
    else if (x <= 25)
        melody10();
    else
        melody11();
}

void SoundEffects::melody00()
{
    for (int pass = 0; pass < 4; ++pass)
        player_.playRun(chimeRun);
}

void SoundEffects::melody01()
{
    player_.openDevice();
    player_.sweep(1200, 2000, 10);
    player_.sweep(2000, 1200, -10);
    for (int i = 0; i < 4; ++i)
        player_.sweep(40, 1500, 35);
    player_.closeDevice();
}

void SoundEffects::melody02()
{
    player_.openDevice();
    for (int i = 0; i < 12; ++i)
        lowSweep(player_);
    player_.closeDevice();
}

void SoundEffects::melody03()
{
    player_.openDevice();
    player_.sweep(440, 1000, 10);
    player_.sweep(1000, 440, -15);
    for (int i = 0; i < 3; ++i)
        lowSweep(player_);
    player_.closeDevice();
}

void SoundEffects::melody04()
{
    player_.openDevice();
    player_.sweep(140, 700, 5);
    player_.sweep(700, 140, -5);
    for (int i = 0; i < 4; ++i)
        lowSweep(player_);
    player_.closeDevice();
}

void SoundEffects::melody05()
{
    player_.openDevice();
    for (int i = 0; i < 3; ++i) {
        player_.sweep(40, 500, 10);
        player_.sweep(500, 40, -10);
    }
    player_.closeDevice();
}

void SoundEffects::melody06()
{
    player_.openDevice();
    player_.sweep(140, 500, 5);
    player_.sweep(500, 140, -5);
    for (int i = 0; i < 3; ++i)
        lowSweep(player_);
    player_.closeDevice();
}

void SoundEffects::melody07()
{
    player_.openDevice();
    for (int i = 0; i < 4; ++i) {
        player_.sweep(440, 1000, 25);
        player_.sweep(1000, 440, -25);
    }
    player_.sweep(40, 1500, 35);
    player_.closeDevice();
}

void SoundEffects::melody08()
{
    player_.openDevice();
    for (int i = 0; i < 3; ++i) {
        player_.sweep(40, 300, 2);
        player_.sweep(300, 40, -2);
    }
    player_.closeDevice();
}

void SoundEffects::melody09()
{
    player_.openDevice();
    player_.sweep(800, 5500, 100);
    player_.closeDevice();
}

void SoundEffects::melody10()
{
    for (int pass = 0; pass < 4; ++pass) {
        // Each pass gets three pitches of its own, 150 to 1499 Hz, then the 800 Hz close.
        random_.reseed();
        const std::int32_t p1 = Int(1350 * random_.next() + 150);
        const std::int32_t p2 = Int(1350 * random_.next() + 150);
        const std::int32_t p3 = Int(1350 * random_.next() + 150);
        const std::array<Tone, 4> run{{{p1, 100}, {p2, 100}, {p3, 150}, {800, 250}}};
        player_.playRun(run);
    }
}

SoundEffects::SweepRange SoundEffects::drawSweepRange()
{
    const std::int32_t a = Nearest(random_.next() * 150 + 10);
    const std::int32_t m = Nearest(random_.next() * 15 + 10);
    const std::int32_t b = Nearest(m * (random_.next() * 150 + 10) + a);
    return {a, b};
}

void SoundEffects::melody11()
{
    random_.reseed();
    for (int pass = 0; pass < 4; ++pass) {
        const SweepRange up = drawSweepRange();
        player_.openDevice();
        const std::int32_t upStep = Nearest((random_.next() * 10 + 1) * (up.high - up.low) / 50);
        player_.sweep(up.low, up.high, upStep);

        const SweepRange down = drawSweepRange();
        player_.openDevice();
        const std::int32_t downStep = Nearest(-(random_.next() * 10 + 1) * (down.high - down.low) / 50);
        player_.sweep(down.high, down.low, downStep);

        player_.closeDevice();
    }
}

} // namespace quorbel
