#pragma once

namespace quorbel {

// The two feedback effects of the quiz. Each returns when its sound has ended, or, when no audio output
// plays, after a short wait at most; neither is ever played by two callers at the same time. They may be
// called from any thread, such as a worker that keeps the windows painting while a melody plays.
class IFeedbackSounds {
public:
    virtual ~IFeedbackSounds() = default;

    // Two passes of the falling buzz after a wrong pick.
    virtual void wrongBuzz() = 0;

    // One of the twelve reward melodies, picked at random, after a right pick.
    virtual void playRewardMelody() = 0;
};

} // namespace quorbel
