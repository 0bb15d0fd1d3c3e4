#pragma once

#include "sound/IFeedbackSounds.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorbel::testing {

// Feedback sounds that only record which effect was played, and on which thread. Each effect can be made to
// last a while, as a real melody does, and to call back when it starts.
class RecordingFeedbackSounds final : public IFeedbackSounds {
public:
    enum class Effect { WrongBuzz, RewardMelody };
    struct Played {
        Effect effect;
        std::thread::id thread;
    };

    void wrongBuzz() override { play(Effect::WrongBuzz); }
    void playRewardMelody() override { play(Effect::RewardMelody); }

    // How long every effect takes from now on.
    void lastFor(std::chrono::milliseconds duration) { duration_ = duration; }
    // Called on the playing thread as each effect starts.
    void onStart(std::function<void(Effect)> callback) { onStart_ = std::move(callback); }

    std::vector<Effect> effects() const
    {
        std::lock_guard lock(mutex_);
        std::vector<Effect> effects;
        for (const Played& played : played_)
            effects.push_back(played.effect);
        return effects;
    }
    std::vector<Played> played() const
    {
        std::lock_guard lock(mutex_);
        return played_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        played_.clear();
    }

private:
    void play(Effect effect)
    {
        {
            std::lock_guard lock(mutex_);
            played_.push_back({effect, std::this_thread::get_id()});
        }
        if (onStart_)
            onStart_(effect);
        std::this_thread::sleep_for(duration_);
    }

    mutable std::mutex mutex_;
    std::vector<Played> played_;
    std::chrono::milliseconds duration_{0};
    std::function<void(Effect)> onStart_;
};

} // namespace quorbel::testing
