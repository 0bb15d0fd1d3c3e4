#pragma once

#include "ISoundDevice.h"
#include "OutputProgress.h"
#include "SdlAudioThread.h"
#include "SdlOutput.h"
#include "ToneSynthesizer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorbel {

// The sound device on SDL's audio output (the system's default output, 16-bit mono).
//
// SDL's audio is started and the default output opened on a thread of their own as soon as the device
// is made, so neither the program's start nor an effect waits for the system's sound server; an
// effect that comes before the output is ready waits at most readyWait and then plays silently. At the
// end of each pass the output is paused, emptied and handed back to that thread, which keeps it open
// for the next pass or effect and closes it once it has been idle for SdlAudioThread::idleClose, so
// that a program waiting for a pick costs nothing; the next effect then opens another (a few
// milliseconds). Nothing is ever printed; SDL's log and the ALSA library's error messages are
// silenced.
//
// Tones set on voice 1 are turned into samples by startSound and queued on the output; each pass fades
// in over its first 3 ms and out over its last 3 ms. waitSoundState reports the queue as played as
// soon as no more than eight output buffers (80 to 170 ms) are left, so the next tone of a sweep is
// queued long before the output runs dry and a sweep plays without gaps even on a busy machine;
// closeSound lets the rest play out before it returns.
//
// An output that has not taken any samples yet in an effect is waking up (a suspended sink,
// Bluetooth headphones) and is given wakeAllowance; one that played and then takes nothing for
// stallLimit has stopped. Either way the effect gives the output up and plays the rest silently, and
// the next effect opens the default output anew, once; an output that went away (a headset unplugged)
// is replaced the same way. No call ever waits for SDL's audio thread, which a stopped output keeps
// blocked, and the device can always be destroyed.
class SdlSoundDevice final : public ISoundDevice {
public:
    // How long an effect waits for an output that is still being opened: long enough for a sound server
    // that answers, even on a busy machine.
    static constexpr std::chrono::milliseconds readyWait = SdlAudioThread::promptWork;
    // How long an output may take to play its first sample of an effect: Bluetooth headphones take
    // about a second to wake, a PulseAudio null sink or a sink resumed from suspend up to 2 s, and a
    // busy machine a little more.
    static constexpr std::chrono::milliseconds wakeAllowance{2500};
    // An output that has played and then takes nothing for this long has stopped; a working one takes
    // a buffer every 10 ms.
    static constexpr std::chrono::milliseconds stallLimit{200};
    // How much longer than its queue a playing output may take to play it out at the end of a pass.
    static constexpr std::chrono::milliseconds drainMargin{200};

    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void beginEffect() override;
    void openSound() override;
    void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // True when the device has an output to play on: the last effect found one and did not give it up
    // (it may since have been closed for idleness; the next effect opens another).
    bool isAvailable() const { return available_; }
    // How many outputs were given up because they never woke or stopped playing.
    int outputsGivenUp() const { return outputsGivenUp_; }
    // How often SDL's audio output was opened or tried.
    int openAttempts() const { return audio_.attempts(); }
    // Samples handed to SDL since the device was made.
    std::int64_t samplesQueued() const { return samplesQueued_; }
    // Sample rate of the output (samples per second, one channel).
    int sampleRate() const { return synthesizer_.sampleRate(); }
    // Samples waiting in the output's queue now; may be read from another thread, to measure when the
    // output takes them.
    std::uint32_t samplesWaiting() const;

private:
    struct QueuedTone {
        DeviceFrequency frequency{};
        std::int16_t duration = 0;
    };

    bool outputResponds();
    void ensureOutput();
    void useOutput(SdlOutput output);
    void retireOutput();
    void parkOutput();
    void play();
    std::uint32_t reserveBytes() const;
    void queueSamples(const std::int16_t* samples, std::size_t count);
    bool keepsPlaying(std::uint32_t queued);
    void giveUpOutput();
    void drain();
    void endPass();

    SdlAudioThread audio_;
    // The output in use during a pass, or one given up until the next effect; between passes it is kept
    // by audio_.
    std::optional<SdlOutput> output_;
    // The output last used: one that comes back from audio_ goes on where it left off.
    std::uint32_t lastOutputId_ = 0;
    std::atomic<std::uint32_t> outputId_{0};
    bool available_ = false;
    // This effect may still try to get an output, and wait for it.
    bool mayTry_ = true;
    // The output never woke or stopped playing, or went away: it plays nothing more, and the next
    // effect replaces it.
    bool givenUp_ = false;
    int outputsGivenUp_ = 0;
    OutputProgress progress_;
    bool open_ = false;
    bool queuedThisPass_ = false;
    bool playing_ = false;
    std::int64_t samplesQueued_ = 0;
    ToneSynthesizer synthesizer_;
    std::vector<QueuedTone> voiceQueue_;
    // The last few milliseconds of samples, held back until it is known whether another tone
    // follows them or they end the pass and have to be faded out.
    std::vector<std::int16_t> tail_;
};

} // namespace quorbel
