#pragma once

#include "IFeedbackSounds.h"
#include "ISoundDevice.h"
#include "SoundEffect.h"
#include "Tone.h"
#include "TonePlayer.h"

#include "core/IRandomSource.h"
#include "core/ISteadyClock.h"

#include <span>
#include <vector>

namespace quorbel {

// The quiz's sound effects: plays the effects of the tables (the buzz after a wrong pick, the twelve
// reward melodies after a right one) on a sound device. Each effect opens the device, plays and closes
// it again before it returns; nothing is kept from one effect to the next. It may be called from any
// thread, one call at a time.
class SoundEffects final : public IFeedbackSounds {
public:
    SoundEffects(ISoundDevice& device, IRandomSource& random, ISteadyClock& clock);

    void wrongBuzz() override;

    // Reseeds, draws x = Nearest(R × 35) and plays the melody x stands for.
    void playRewardMelody() override;

    // Plays one effect, pass after pass, and returns when it has ended.
    void play(const SoundEffect& effect);

private:
    void playPass(std::span<const PartGroup> pass);
    // Each part opens the device as its kind needs; `open` tells whether the pass has it open.
    void playPart(const EffectPart& part, bool& open);
    void playSweep(const DrawnSweep& sweep);
    std::vector<Tone> tonesOf(std::span<const TableTone> tones);

    TonePlayer player_;
    IRandomSource& random_;
};

} // namespace quorbel
