#pragma once

#include "ISoundDevice.h"
#include "ToneSynthesizer.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace quorbel {

// The sound device on SDL's audio output (the system's default output, 16-bit mono).
//
// SDL's audio is started at the first openSound, not before, so program start-up does not pay for
// it. When no output can be opened the device stays silent for the rest of its life: every call
// returns at once and the failing open is not tried again. Nothing is ever printed; SDL's log and
// the ALSA library's error messages are silenced.
//
// Tones set on voice 1 are turned into samples by startSound and queued on the output.
// waitSoundState reports the queue as played as soon as no more than eight output buffers (80 ms at
// 48 kHz) are left, so the next tone of a sweep is queued long before the output runs dry and a sweep
// plays without gaps even on a busy machine; closeSound fades out the last 3 ms and lets the rest
// play out before it returns.
//
// An output that stops taking samples (a blocked driver) for 100 ms while samples wait is given up
// for good: the device then stays silent like one that could not be opened, and at destruction it
// leaves SDL's audio alone, because closing an output whose audio thread is blocked never returns.
class SdlSoundDevice final : public ISoundDevice {
public:
    // What closeSound does with SDL's output. KeptOpen pauses it and keeps it for the next effect,
    // which saves reopening the system's audio device for every pass; PerPass really closes it.
    // Either way nothing sounds between two effects.
    enum class Lifetime { KeptOpen, PerPass };

    explicit SdlSoundDevice(Lifetime lifetime = Lifetime::KeptOpen);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void openSound() override;
    void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // False once an audio output could not be opened or stalled; the device then plays nothing.
    bool isAvailable() const { return !failed_; }
    // True once the opened output stopped taking samples and was given up.
    bool hasStalled() const { return stalled_; }
    // How often SDL's audio output was opened or tried.
    int openAttempts() const { return openAttempts_; }
    // Samples handed to SDL since the device was made.
    std::int64_t samplesQueued() const { return samplesQueued_; }
    // Sample rate of the opened output (samples per second, one channel).
    int sampleRate() const { return synthesizer_.sampleRate(); }

private:
    struct QueuedTone {
        DeviceFrequency frequency;
        std::int16_t duration = 0;
    };

    bool ensureOutput();
    void startAudio();
    void play();
    std::uint32_t reserveBytes() const;
    void queueSamples(const std::int16_t* samples, std::size_t count);
    bool outputStalled(std::uint32_t queued);
    void giveUpOutput();
    void drain();
    void closeOutput();

    Lifetime lifetime_ = Lifetime::KeptOpen;
    bool audioStarted_ = false;
    bool failed_ = false;
    bool stalled_ = false;
    bool open_ = false;
    std::uint32_t output_ = 0;
    std::uint32_t bufferBytes_ = 0;
    int openAttempts_ = 0;
    std::int64_t samplesQueued_ = 0;
    bool queuedThisPass_ = false;
    bool playing_ = false;
    // What was queued on the output when last looked at (plus what was queued since), and when the
    // output was last seen taking samples from it.
    std::uint32_t lastQueued_ = 0;
    std::chrono::steady_clock::time_point lastTaken_{};
    void* alsaLibrary_ = nullptr;
    ToneSynthesizer synthesizer_;
    std::vector<QueuedTone> voiceQueue_;
    // The last few milliseconds of samples, held back until it is known whether another tone
    // follows them or they end the pass and have to be faded out.
    std::vector<std::int16_t> tail_;
};

} // namespace quorbel
