#pragma once

#include <chrono>
#include <cstdint>

namespace quorbel {

// Follows how an audio output takes the samples queued on it during one effect, and tells when to
// stop waiting for it.
//
// An output that has not started taking samples yet is waking up, not stalled: a sound server whose
// sink was suspended, or Bluetooth headphones, can take a second or two before the first sample
// plays. It is given the wake allowance, from the effect's first request to play, and then it plays.
// Only once it has taken a little more than a driver buffers ahead of playing does the stall rule
// apply: taking nothing for the stall limit while samples wait means it has stopped.
class OutputProgress {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        Clock::duration wakeAllowance{};
        Clock::duration stallLimit{};
        // Bytes an output must have taken before it counts as playing: more than its drivers take
        // in before they block on an output that does not play.
        std::uint32_t wakeBytes = 0;
    };

    enum class State {
        Waking,    // nothing taken yet, still within the wake allowance
        Playing,   // taking samples
        NeverWoke, // the wake allowance has passed without the output taking anything
        Stalled,   // it played, then took nothing for the stall limit
    };

    explicit OutputProgress(Limits limits) : limits_(limits) {}

    // Every effect waits for the output to wake again.
    void beginEffect();

    // The output was asked to play what is queued on it now (a pass starts playing).
    void beginPlaying(Clock::time_point now, std::uint32_t queued);

    // More bytes were queued behind what is already there.
    void addQueued(std::uint32_t bytes);

    // What the output did since the last look, given what is still queued on it now.
    State check(Clock::time_point now, std::uint32_t queued);

    bool hasWoken() const { return woken_; }

private:
    Limits limits_;
    bool woken_ = false;
    bool waking_ = false;
    Clock::time_point wakeStart_{};
    Clock::time_point lastTaken_{};
    // What the queue would hold if the output had taken nothing since the last look.
    std::uint64_t expected_ = 0;
    std::uint64_t taken_ = 0;
};

} // namespace quorbel
