/*
 * Holds the effects as compile-time data, built in layers: tones and sweeps make up parts, parts
 * form a group with a repeat count, groups form a pass, and an effect repeats its pass. The layers
 * are joined by spans that own nothing, so the arrays must live as long as the program and each is
 * defined before the one that refers to it. A reward is picked by its position in rewardMelodies,
 * which rewardMelodyIndex works out from a drawn number.
 */
#include "SoundEffectTables.h"

namespace quorbel {

namespace {

// One group of parts, played once or a number of times.
template <std::size_t N>
constexpr PartGroup times(int count, const std::array<EffectPart, N>& parts)
{
    // The group keeps only a span onto the array, so parts must be a static array and not a
    // temporary.
    return {count, parts};
}

constexpr std::array<TableTone, 3> buzzRun{{{{200_Hz}, 150}, {{100_Hz}, 100}, {{80_Hz}, 90}}};
constexpr std::array<EffectPart, 1> buzzParts{QueuedRun{buzzRun}};
constexpr std::array<PartGroup, 1> buzzPass{times(1, buzzParts)};

// The sweep that closes most melodies: 40 Hz up to 490 Hz in steps of 25.
constexpr std::array<EffectPart, 1> lowSweep{Sweep{40_Hz, 500_Hz, 25_Hz}};

constexpr std::array<TableTone, 3> chimeRun{{{{1500_Hz}, 50}, {{1000_Hz}, 50}, {{800_Hz}, 40}}};
constexpr std::array<EffectPart, 1> chimeParts{QueuedRun{chimeRun}};
constexpr std::array<PartGroup, 1> melody00{times(1, chimeParts)};

constexpr std::array<EffectPart, 2> melody01Glide{Sweep{1200_Hz, 2000_Hz, 10_Hz}, Sweep{2000_Hz, 1200_Hz, -10_Hz}};
// Plays 42 tones and ends at 1475 Hz: 40 + 41 × 35 = 1475, and the next step, 1510, is past the
// bound.
constexpr std::array<EffectPart, 1> melody01Rise{Sweep{40_Hz, 1500_Hz, 35_Hz}};
constexpr std::array<PartGroup, 2> melody01{times(1, melody01Glide), times(4, melody01Rise)};

constexpr std::array<PartGroup, 1> melody02{times(12, lowSweep)};

// The way down ends at 445 Hz, since 1000 - 37 × 15 = 445 and the next step, 430, is below 440.
constexpr std::array<EffectPart, 2> melody03Glide{Sweep{440_Hz, 1000_Hz, 10_Hz}, Sweep{1000_Hz, 440_Hz, -15_Hz}};
constexpr std::array<PartGroup, 2> melody03{times(1, melody03Glide), times(3, lowSweep)};

constexpr std::array<EffectPart, 2> melody04Glide{Sweep{140_Hz, 700_Hz, 5_Hz}, Sweep{700_Hz, 140_Hz, -5_Hz}};
constexpr std::array<PartGroup, 2> melody04{times(1, melody04Glide), times(4, lowSweep)};

constexpr std::array<EffectPart, 2> melody05Wave{Sweep{40_Hz, 500_Hz, 10_Hz}, Sweep{500_Hz, 40_Hz, -10_Hz}};
constexpr std::array<PartGroup, 1> melody05{times(3, melody05Wave)};

constexpr std::array<EffectPart, 2> melody06Glide{Sweep{140_Hz, 500_Hz, 5_Hz}, Sweep{500_Hz, 140_Hz, -5_Hz}};
constexpr std::array<PartGroup, 2> melody06{times(1, melody06Glide), times(3, lowSweep)};

constexpr std::array<EffectPart, 2> melody07Wave{Sweep{440_Hz, 1000_Hz, 25_Hz}, Sweep{1000_Hz, 440_Hz, -25_Hz}};
constexpr std::array<PartGroup, 2> melody07{times(4, melody07Wave), times(1, melody01Rise)};

constexpr std::array<EffectPart, 2> melody08Wave{Sweep{40_Hz, 300_Hz, 2_Hz}, Sweep{300_Hz, 40_Hz, -2_Hz}};
constexpr std::array<PartGroup, 1> melody08{times(3, melody08Wave)};

// 48 tones lasting 8 to 55 units, 1512 units in all.
constexpr std::array<EffectPart, 1> melody09Rise{Sweep{800_Hz, 5500_Hz, 100_Hz}};
constexpr std::array<PartGroup, 1> melody09{times(1, melody09Rise)};

// Three pitches drawn for each pass, then the 800 Hz close.
constexpr std::array<TableTone, 4> melody10Run{
    {{drawnPitch, 100}, {drawnPitch, 100}, {drawnPitch, 150}, {{800_Hz}, 250}}};
constexpr std::array<EffectPart, 1> melody10Parts{QueuedRun{melody10Run}};
constexpr std::array<PartGroup, 1> melody10{times(1, melody10Parts)};

// Both sweeps of a pass share one opening of the device, but each draws its own bounds and step.
constexpr std::array<EffectPart, 2> melody11Parts{DrawnSweep{SweepDirection::Up}, DrawnSweep{SweepDirection::Down}};
constexpr std::array<PartGroup, 1> melody11{times(1, melody11Parts)};

} // namespace

constinit const SoundEffect wrongBuzzEffect{"wrongBuzz", 2, Reseed::Never, buzzPass};

// The position is what selects a melody, so entries must not be reordered without changing
// rewardMelodyIndex.
constinit const std::array<SoundEffect, 12> rewardMelodies{{
    {"melody00", 4, Reseed::Never, melody00},
    {"melody01", 1, Reseed::Never, melody01},
    {"melody02", 1, Reseed::Never, melody02},
    {"melody03", 1, Reseed::Never, melody03},
    {"melody04", 1, Reseed::Never, melody04},
    {"melody05", 1, Reseed::Never, melody05},
    {"melody06", 1, Reseed::Never, melody06},
    {"melody07", 1, Reseed::Never, melody07},
    {"melody08", 1, Reseed::Never, melody08},
    {"melody09", 1, Reseed::Never, melody09},
    {"melody10", 4, Reseed::EachPass, melody10},
    {"melody11", 4, Reseed::OnceAtStart, melody11},
}};

std::size_t rewardMelodyIndex(std::int32_t x)
{
    // Every x gives an index within the twelve entries: negatives count as 0 and values above 35
    // give 11. At the edges, 9 gives 9, 10 and 25 give 10, and 26 gives 11.
    if (x < 10)
        return static_cast<std::size_t>(x < 0 ? 0 : x);
    return x <= 25 ? 10 : 11;
}

} // namespace quorbel
