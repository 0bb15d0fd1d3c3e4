#pragma once

#include "Hertz.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace quorbel {

// A sound effect as data: passes of tone lists, sweeps and queued runs, which SoundEffects plays.
//
// How the parts use the device: a pass opens the device before its first tone list or sweep and
// closes it at its end; a queued run is an opening of its own (open, queue, start, wait, close); a
// drawn sweep opens the device itself once its bounds are drawn, even if the pass has it open already.

// A pitch as a table gives it: a fixed frequency, or one drawn afresh each time its part plays,
// Int(1350 × R + 150) Hz (150 to 1499 Hz).
struct TablePitch {
    Hertz fixed{};
    bool drawn = false;
};

inline constexpr TablePitch drawnPitch{Hertz{0}, true};

// A tone of a table: its pitch and its length in device units.
struct TableTone {
    TablePitch pitch;
    std::int16_t duration = 0;
};

// Tones played one at a time, each waited for before the next is handed to the device.
struct ToneList {
    std::span<const TableTone> tones;
};

// The tones from, from + step, from + 2 step, ... as long as the pitch has not passed to (upwards for a
// positive step, downwards for a negative one), each lasting Nearest(f / 100) units.
struct Sweep {
    Hertz from{};
    Hertz to{};
    Hertz step{};
};

// Tones handed to the device together and played as one block, in an opening of their own. Drawn
// pitches are drawn in order before the device is opened.
struct QueuedRun {
    std::span<const TableTone> tones;
};

enum class SweepDirection { Up, Down };

// A sweep between two drawn pitches, a = Nearest(R × 150 + 10) (10 to 160 Hz) and
// b = Nearest(m × (R × 150 + 10) + a) with m = Nearest(R × 15 + 10), drawn in that order: up from a to b
// or down from b to a. Its step, Nearest(±(R × 10 + 1) × (b − a) / 50), is drawn after the device has
// been opened.
struct DrawnSweep {
    SweepDirection direction = SweepDirection::Up;
};

using EffectPart = std::variant<ToneList, Sweep, QueuedRun, DrawnSweep>;

// Parts played in order, the whole group a number of times: "4 × (40 → 1500 step 35)".
struct PartGroup {
    int times = 1;
    std::span<const EffectPart> parts;
};

// When the effect reseeds the random generator from the clock.
enum class Reseed { Never, OnceAtStart, EachPass };

struct SoundEffect {
    std::string_view name;
    int passes = 1;
    Reseed reseed = Reseed::Never;
    // What one pass plays.
    std::span<const PartGroup> pass;
};

} // namespace quorbel
