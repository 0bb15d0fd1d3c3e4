#include "SdlSoundDevice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace quorbel {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int playedVoice = 1;
// Output buffers kept queued ahead while a sweep plays (80 ms on the disk driver, 170 ms on a sound
// server): the program may be kept from refilling the queue for that long, on a busy machine, before
// the output runs dry.
constexpr std::uint32_t reserveBuffers = 8;
// An output counts as playing once it has taken more than this many buffers: its driver may take in a
// buffer or two before it blocks on an output that does not play.
constexpr std::uint32_t wakeBuffers = 3;

std::chrono::microseconds durationOf(std::uint64_t samples, int rate)
{
    return std::chrono::microseconds(static_cast<std::int64_t>(samples * 1'000'000 / static_cast<std::uint64_t>(rate)));
}

} // namespace

SdlSoundDevice::SdlSoundDevice() : progress_({SdlSoundDevice::wakeAllowance, SdlSoundDevice::stallLimit, 0})
{
}

SdlSoundDevice::~SdlSoundDevice()
{
    // Closing an output waits for SDL's audio thread, which an output that no longer plays (given up,
    // or on a sound server that stopped answering since) keeps blocked: such an output is left open.
    if (!output_) {
        if (const std::optional<SdlOutput> kept = audio_.takeReady())
            output_ = kept;
    }
    const bool mayHang = output_ && (givenUp_ || !outputResponds());
    audio_.finish(mayHang ? std::nullopt : output_, mayHang);
}

// Whether the output still takes samples: a little silence queued on it must be taken within the
// stall limit.
bool SdlSoundDevice::outputResponds()
{
    const std::vector<std::int16_t> silence(wakeBuffers * output_->bufferBytes / sizeof(std::int16_t), 0);
    const auto bytes = static_cast<Uint32>(silence.size() * sizeof(std::int16_t));
    SDL_QueueAudio(output_->id, silence.data(), bytes);
    SDL_PauseAudioDevice(output_->id, 0);
    const auto deadline = Clock::now() + stallLimit;
    bool taken = false;
    while (!taken && Clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        taken = SDL_GetQueuedAudioSize(output_->id) < bytes;
    }
    SDL_PauseAudioDevice(output_->id, 1);
    SDL_ClearQueuedAudio(output_->id);
    return taken;
}

std::uint32_t SdlSoundDevice::samplesWaiting() const
{
    const std::uint32_t id = outputId_.load();
    return id == 0 ? 0 : SDL_GetQueuedAudioSize(id) / static_cast<std::uint32_t>(sizeof(std::int16_t));
}

void SdlSoundDevice::beginEffect()
{
    mayTry_ = true;
    progress_.beginEffect();
    if (output_) // given up in an earlier effect
        retireOutput();
    ensureOutput();
}

// Takes the output kept since the last pass, or one opened meanwhile; the first time in an effect it
// also asks for one, and waits for it a little, when there is none or the one kept went away (a headset
// unplugged).
void SdlSoundDevice::ensureOutput()
{
    if (output_)
        return;
    std::optional<SdlOutput> output = audio_.takeReady();
    if (output && SDL_GetAudioDeviceStatus(output->id) == SDL_AUDIO_STOPPED) {
        audio_.retire(*output);
        output.reset();
    }
    if (!output && mayTry_)
        output = audio_.acquire(readyWait);
    mayTry_ = false;
    available_ = output.has_value();
    if (output)
        useOutput(*output);
}

void SdlSoundDevice::useOutput(SdlOutput output)
{
    output_ = output;
    outputId_ = output.id;
    givenUp_ = false;
    if (output.id == lastOutputId_)
        return;
    lastOutputId_ = output.id;
    synthesizer_ = ToneSynthesizer(output.sampleRate);
    progress_ = OutputProgress({wakeAllowance, stallLimit, wakeBuffers * output.bufferBytes});
}

void SdlSoundDevice::retireOutput()
{
    outputId_ = 0;
    audio_.retire(*output_);
    output_.reset();
    givenUp_ = false;
}

void SdlSoundDevice::parkOutput()
{
    outputId_ = 0;
    audio_.park(*output_);
    output_.reset();
}

void SdlSoundDevice::openSound()
{
    if (open_)
        return;
    ensureOutput();
    if (!output_ || givenUp_)
        return;
    if (SDL_GetAudioDeviceStatus(output_->id) == SDL_AUDIO_STOPPED) {
        // The output went away (a headset unplugged, say): silent until the next effect opens another.
        givenUp_ = true;
        available_ = false;
        return;
    }
    synthesizer_.restart();
    voiceQueue_.clear();
    tail_.clear();
    queuedThisPass_ = false;
    playing_ = false;
    open_ = true;
}

void SdlSoundDevice::setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration)
{
    if (!open_ || voice != playedVoice)
        return;
    voiceQueue_.push_back({frequency, duration});
}

void SdlSoundDevice::startSound()
{
    if (!open_)
        return;
    for (const QueuedTone& tone : voiceQueue_)
        synthesizer_.render(tone.frequency, tone.duration, tail_);
    voiceQueue_.clear();

    const std::size_t keep = std::min(tail_.size(), synthesizer_.samplesIn(ToneSynthesizer::fadeMilliseconds));
    const std::size_t ready = tail_.size() - keep;
    queueSamples(tail_.data(), ready);
    tail_.erase(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(ready));
    // SDL pads a buffer it cannot fill with silence, so the output only starts once it has enough to
    // go on with; a shorter pass starts at closeSound.
    if (!playing_ && SDL_GetQueuedAudioSize(output_->id) >= reserveBytes())
        play();
}

int SdlSoundDevice::waitSoundState(int)
{
    if (!open_ || !playing_ || SDL_GetAudioDeviceStatus(output_->id) != SDL_AUDIO_PLAYING)
        return 0;
    const Uint32 queued = SDL_GetQueuedAudioSize(output_->id);
    if (queued <= reserveBytes())
        return 0;
    if (!keepsPlaying(queued))
        return 0;
    // Sleeping for half of what is ahead of the reserve leaves time to refill before SDL's next pull.
    const auto ahead = durationOf((queued - reserveBytes()) / sizeof(std::int16_t), synthesizer_.sampleRate());
    std::this_thread::sleep_for(std::clamp<std::chrono::microseconds>(ahead / 2, 1ms, 5ms));
    return 1;
}

void SdlSoundDevice::closeSound()
{
    if (!open_)
        return;
    voiceQueue_.clear();
    ToneSynthesizer::fadeOut(tail_);
    queueSamples(tail_.data(), tail_.size());
    tail_.clear();
    if (queuedThisPass_ && !playing_)
        play();
    drain();
    if (open_)
        endPass();
}

void SdlSoundDevice::play()
{
    SDL_PauseAudioDevice(output_->id, 0);
    playing_ = true;
    progress_.beginPlaying(Clock::now(), SDL_GetQueuedAudioSize(output_->id));
}

std::uint32_t SdlSoundDevice::reserveBytes() const
{
    return reserveBuffers * output_->bufferBytes;
}

void SdlSoundDevice::queueSamples(const std::int16_t* samples, std::size_t count)
{
    if (count == 0)
        return;
    const auto bytes = static_cast<Uint32>(count * sizeof(std::int16_t));
    SDL_QueueAudio(output_->id, samples, bytes);
    progress_.addQueued(bytes);
    samplesQueued_ += static_cast<std::int64_t>(count);
    queuedThisPass_ = true;
}

// Looks at how the output takes its samples; gives it up when it never woke or has stopped.
bool SdlSoundDevice::keepsPlaying(std::uint32_t queued)
{
    const OutputProgress::State state = progress_.check(Clock::now(), queued);
    if (state == OutputProgress::State::NeverWoke || state == OutputProgress::State::Stalled) {
        giveUpOutput();
        return false;
    }
    return true;
}

// Drops what is still queued; the output plays nothing more in this effect.
void SdlSoundDevice::giveUpOutput()
{
    // Neither call waits for SDL's audio thread: it is blocked outside the lock they take.
    SDL_PauseAudioDevice(output_->id, 1);
    SDL_ClearQueuedAudio(output_->id);
    givenUp_ = true;
    available_ = false;
    ++outputsGivenUp_;
    open_ = false;
    playing_ = false;
    voiceQueue_.clear();
    tail_.clear();
}

// Lets what is queued play out: an output that wakes within its allowance plays all of it, but a
// playing one never for much longer than it lasts. Returns once SDL's audio thread has taken the last
// samples and they have had the time to play, close to the moment they end, so that the next pass
// finds the audio thread before its next pull and follows without an extra buffer of silence.
void SdlSoundDevice::drain()
{
    if (!queuedThisPass_)
        return;
    const int rate = synthesizer_.sampleRate();
    std::optional<Clock::time_point> deadline;
    Uint32 lastSeen = 0;
    for (;;) {
        if (SDL_GetAudioDeviceStatus(output_->id) != SDL_AUDIO_PLAYING)
            return;
        const Uint32 queued = SDL_GetQueuedAudioSize(output_->id);
        if (queued == 0)
            break;
        lastSeen = queued;
        if (!keepsPlaying(queued))
            return;
        const auto ahead = durationOf(queued / sizeof(std::int16_t), rate);
        if (!deadline && progress_.hasWoken())
            deadline = Clock::now() + ahead + drainMargin;
        if (deadline && Clock::now() >= *deadline)
            return;
        // Near the end, look every millisecond, so that the last pull is seen as it happens.
        const auto nearEnd = durationOf(2 * output_->bufferBytes / sizeof(std::int16_t), rate);
        std::this_thread::sleep_for(ahead <= nearEnd ? 1ms
                                                     : std::min<std::chrono::microseconds>(ahead - nearEnd, 10ms));
    }
    // The last pull took what was left, a buffer at most; it plays for as long as it lasts. Returning
    // 2 ms early lets the next pass reach SDL's queue before the next pull, however late this thread
    // wakes, so that it does not wait a buffer longer.
    const auto left = durationOf(lastSeen / sizeof(std::int16_t), rate) - 2ms;
    if (left > 0us)
        std::this_thread::sleep_for(left);
}

// The output is kept for the next pass, paused and empty, so that nothing sounds in between.
void SdlSoundDevice::endPass()
{
    SDL_PauseAudioDevice(output_->id, 1);
    SDL_ClearQueuedAudio(output_->id);
    playing_ = false;
    open_ = false;
    parkOutput();
}

} // namespace quorbel
