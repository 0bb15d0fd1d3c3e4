#pragma once

#include "sound/IFeedbackSounds.h"
#include "sound/SoundEffects.h"

namespace quorbel {

// The quiz's two feedback effects played by the program's sound effects.
class FeedbackSoundEffects final : public IFeedbackSounds {
public:
    explicit FeedbackSoundEffects(SoundEffects& effects) : effects_(effects) {}

    void wrongBuzz() override { effects_.wrongBuzz(); }
    void playRewardMelody() override { effects_.playRewardMelody(); }

private:
    SoundEffects& effects_;
};

} // namespace quorbel
