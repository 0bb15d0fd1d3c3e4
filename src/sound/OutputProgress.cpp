/*
 * Infers what the output took from the drop between the expected and the reported queue size, then
 * applies the wake or the stall limit.
 */
#include "OutputProgress.h"

namespace quorbel {

void OutputProgress::beginEffect()
{
    woken_ = false;
    waking_ = false;
    taken_ = 0;
    expected_ = 0;
}

void OutputProgress::beginPlaying(Clock::time_point now, std::uint32_t queued)
{
    expected_ = queued;
    lastTaken_ = now;
    // A later pass keeps the first wakeStart_, so the allowance is not renewed within an effect.
    if (!woken_ && !waking_) {
        waking_ = true;
        wakeStart_ = now;
    }
}

void OutputProgress::addQueued(std::uint32_t bytes)
{
    expected_ += bytes;
}

OutputProgress::State OutputProgress::check(Clock::time_point now, std::uint32_t queued)
{
    if (queued < expected_) {
        // With 4000 bytes expected and 3000 still queued, 1000 were taken.
        taken_ += expected_ - queued;
        lastTaken_ = now;
    }
    expected_ = queued;
    if (!woken_ && taken_ > limits_.wakeBytes) {
        woken_ = true;
        waking_ = false;
    }
    if (woken_)
        return now - lastTaken_ >= limits_.stallLimit ? State::Stalled : State::Playing;
    if (!waking_) // not asked to play yet in this effect
        return State::Waking;
    return now - wakeStart_ >= limits_.wakeAllowance ? State::NeverWoke : State::Waking;
}

} // namespace quorbel
