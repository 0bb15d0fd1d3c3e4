#include "SdlSoundDevice.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace quorbel {

namespace {

using namespace std::chrono_literals;

constexpr int playedVoice = 1;
constexpr int wantedRate = ToneSynthesizer::defaultSampleRate;
// 10 ms at 48 kHz: small enough that a sweep follows its tones closely.
constexpr Uint16 bufferFrames = 480;
// Output buffers kept queued ahead while a sweep plays (80 ms at 48 kHz): the program may be kept
// from refilling the queue for that long, on a busy machine, before the output runs dry.
constexpr std::uint32_t reserveBuffers = 8;
constexpr int fadeMilliseconds = 3;
// How much longer than its queue the output may take to play out at close.
constexpr auto drainMargin = 100ms;
// An output that takes no samples for this long, although some are waiting, has stalled: a working
// one takes a buffer every 10 ms.
constexpr auto stallLimit = 100ms;

void discardSdlLog(void*, int, SDL_LogPriority, const char*)
{
}

#if defined(__linux__)
// ALSA's error handler type; its messages would otherwise go to stderr on machines without a sound card.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void discardAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

// SDL loads the ALSA library at run time; loading the same library here first lets us hand it a
// quiet error handler. Without ALSA on the machine this does nothing.
void* silenceAlsa()
{
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    void* symbol = dlsym(library, "snd_lib_error_set_handler");
    if (symbol != nullptr) {
        AlsaSetErrorHandler setHandler = nullptr;
        std::memcpy(&setHandler, &symbol, sizeof setHandler);
        setHandler(&discardAlsaError);
    }
    return library;
}
#else
// Only Linux has ALSA.
void* silenceAlsa()
{
    return nullptr;
}
#endif

std::chrono::microseconds durationOf(std::uint64_t samples, int rate)
{
    return std::chrono::microseconds(static_cast<std::int64_t>(samples * 1'000'000 / static_cast<std::uint64_t>(rate)));
}

} // namespace

SdlSoundDevice::SdlSoundDevice(Lifetime lifetime) : lifetime_(lifetime)
{
}

SdlSoundDevice::~SdlSoundDevice()
{
    // SDL_CloseAudioDevice and SDL_QuitSubSystem wait for SDL's audio thread, which a stalled
    // output keeps blocked: leave it to the end of the process.
    if (stalled_)
        return;
    closeOutput();
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
#if defined(__linux__)
    if (alsaLibrary_ != nullptr)
        dlclose(alsaLibrary_);
#endif
}

void SdlSoundDevice::startAudio()
{
    // SDL would otherwise catch SIGINT and SIGTERM and the program could not be ended during a melody.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorbel");
    SDL_LogSetOutputFunction(&discardSdlLog, nullptr);
    if (alsaLibrary_ == nullptr)
        alsaLibrary_ = silenceAlsa();
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool SdlSoundDevice::ensureOutput()
{
    if (output_ != 0) {
        if (SDL_GetAudioDeviceStatus(output_) != SDL_AUDIO_STOPPED)
            return true;
        // The output went away (a headset unplugged, say): open the default output anew.
        closeOutput();
    }
    ++openAttempts_;
    if (!audioStarted_)
        startAudio();
    if (audioStarted_) {
        SDL_AudioSpec wanted{};
        wanted.freq = wantedRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = bufferFrames;
        SDL_AudioSpec obtained{};
        output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (output_ != 0) {
            synthesizer_ = ToneSynthesizer(obtained.freq);
            bufferBytes_ = obtained.samples * static_cast<std::uint32_t>(sizeof(std::int16_t));
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
    failed_ = true;
    return false;
}

void SdlSoundDevice::openSound()
{
    if (failed_ || open_)
        return;
    if (!ensureOutput())
        return;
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

    const std::size_t keep = std::min(tail_.size(), synthesizer_.samplesIn(fadeMilliseconds));
    const std::size_t ready = tail_.size() - keep;
    queueSamples(tail_.data(), ready);
    tail_.erase(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(ready));
    // SDL pads a buffer it cannot fill with silence, so the output only starts once it has enough to
    // go on with; a shorter pass starts at closeSound.
    if (!playing_ && SDL_GetQueuedAudioSize(output_) >= reserveBytes())
        play();
}

int SdlSoundDevice::waitSoundState(int)
{
    if (!open_ || !playing_ || SDL_GetAudioDeviceStatus(output_) != SDL_AUDIO_PLAYING)
        return 0;
    const Uint32 queued = SDL_GetQueuedAudioSize(output_);
    if (queued <= reserveBytes())
        return 0;
    if (outputStalled(queued)) {
        giveUpOutput();
        return 0;
    }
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
    if (stalled_)
        return;
    if (lifetime_ == Lifetime::PerPass) {
        closeOutput();
    } else {
        SDL_PauseAudioDevice(output_, 1);
        SDL_ClearQueuedAudio(output_);
    }
    playing_ = false;
    open_ = false;
}

void SdlSoundDevice::play()
{
    SDL_PauseAudioDevice(output_, 0);
    playing_ = true;
    lastQueued_ = SDL_GetQueuedAudioSize(output_);
    lastTaken_ = std::chrono::steady_clock::now();
}

std::uint32_t SdlSoundDevice::reserveBytes() const
{
    return reserveBuffers * bufferBytes_;
}

void SdlSoundDevice::queueSamples(const std::int16_t* samples, std::size_t count)
{
    if (count == 0)
        return;
    const auto bytes = static_cast<Uint32>(count * sizeof(std::int16_t));
    SDL_QueueAudio(output_, samples, bytes);
    lastQueued_ += bytes;
    samplesQueued_ += static_cast<std::int64_t>(count);
    queuedThisPass_ = true;
}

// Notes whether the output has taken samples since it was last looked at, and tells whether it has
// taken none for too long.
bool SdlSoundDevice::outputStalled(std::uint32_t queued)
{
    const auto now = std::chrono::steady_clock::now();
    if (queued < lastQueued_)
        lastTaken_ = now;
    lastQueued_ = queued;
    return now - lastTaken_ >= stallLimit;
}

// The output has stalled: drop what is still queued on it and stay silent from now on.
void SdlSoundDevice::giveUpOutput()
{
    // Neither call waits for the audio thread: it is blocked outside the lock they take.
    SDL_PauseAudioDevice(output_, 1);
    SDL_ClearQueuedAudio(output_);
    stalled_ = true;
    failed_ = true;
    open_ = false;
    playing_ = false;
    voiceQueue_.clear();
    tail_.clear();
}

// Lets what is queued play out, but never for much longer than it lasts.
void SdlSoundDevice::drain()
{
    if (!queuedThisPass_ || SDL_GetAudioDeviceStatus(output_) != SDL_AUDIO_PLAYING)
        return;
    const int rate = synthesizer_.sampleRate();
    const auto start = std::chrono::steady_clock::now();
    const auto deadline =
        start + durationOf(SDL_GetQueuedAudioSize(output_) / sizeof(std::int16_t), rate) + drainMargin;
    for (;;) {
        const Uint32 queued = SDL_GetQueuedAudioSize(output_);
        if (queued == 0 || std::chrono::steady_clock::now() >= deadline)
            break;
        if (outputStalled(queued)) {
            giveUpOutput();
            return;
        }
        const auto ahead = durationOf(queued / sizeof(std::int16_t), rate);
        std::this_thread::sleep_for(std::clamp<std::chrono::microseconds>(ahead, 1ms, 10ms));
    }
    // SDL has taken the last buffer from the queue; give the output the time to play it.
    std::this_thread::sleep_for(durationOf(bufferBytes_ / sizeof(std::int16_t), rate));
}

void SdlSoundDevice::closeOutput()
{
    if (output_ == 0)
        return;
    SDL_CloseAudioDevice(output_);
    output_ = 0;
}

} // namespace quorbel
