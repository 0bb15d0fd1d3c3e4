#pragma once

namespace quorbel {

// The two feedback effects of the quiz. Each returns when its sound has ended (or at once when there is no
// sound to be had); neither is ever played by two callers at the same time.
class IFeedbackSounds {
public:
    virtual ~IFeedbackSounds() = default;

    // Two passes of the falling buzz after a wrong pick.
    virtual void wrongBuzz() = 0;

    // One of the twelve reward melodies, picked at random, after a right pick.
    virtual void playRewardMelody() = 0;
};

} // namespace quorbel
