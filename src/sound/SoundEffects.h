#pragma once

#include "ISoundDevice.h"
#include "core/ISteadyClock.h"
#include "TonePlayer.h"

#include "core/IRandomSource.h"

#include <cstdint>

namespace quorbel {

// The quiz's sound effects: the buzz after a wrong pick and the twelve reward melodies after a right
// one. Each effect opens the device, plays and closes it again before it returns; nothing is kept
// from one effect to the next.
class SoundEffects {
public:
    SoundEffects(ISoundDevice& device, IRandomSource& random, ISteadyClock& clock);

    // One tone on an already opened device; returns when it has been played.
    void playTone(std::int32_t frequency, std::int16_t duration);

    // Two passes of 200 Hz, 100 Hz and 80 Hz.
    void wrongBuzz();

    // One of the twelve melodies, picked at random (melody10 and melody11 most often).
    void playRewardMelody();

    void melody00();
    void melody01();
    void melody02();
    void melody03();
    void melody04();
    void melody05();
    void melody06();
    void melody07();
    void melody08();
    void melody09();
    void melody10();
    void melody11();

private:
    // The bounds of a sweep of melody11, up or down: a low pitch (10 to 160 Hz) and a high one, at
    // least 100 Hz higher.
    struct SweepRange {
        std::int32_t low = 0;
        std::int32_t high = 0;
    };
    SweepRange drawSweepRange();

    TonePlayer player_;
    IRandomSource& random_;
};

} // namespace quorbel
