#pragma once

#include "DeviceFrequency.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorbel {

// Turns tones into 16-bit mono samples. The wave runs on from one tone into the next with its phase
// carried over, so a sweep of many short tones glides without clicks.
//
// The wave is a softened square: the fundamental with its third and fifth harmonics, which keeps
// the low buzz tones (80 to 200 Hz) audible on small headphones. The harmonics fade out above
// 1.5 kHz and high tones are played a little softer, so the 5.5 kHz top of a melody does not pierce.
class ToneSynthesizer {
public:
    static constexpr int defaultSampleRate = 48000;
    // Peak level of a tone as a share of full scale: moderate, because children wear headphones.
    static constexpr double peakLevel = 0.2;
    static constexpr int unitsPerSecond = 1000;
    // How long a run fades in at its start and out at its end, so that it starts and ends without a click.
    static constexpr int fadeMilliseconds = 3;

    explicit ToneSynthesizer(int sampleRate = defaultSampleRate);

    int sampleRate() const { return sampleRate_; }

    // Begins a new run of tones from silence: the wave starts at a zero crossing and fades in over
    // the run's first fadeMilliseconds.
    void restart();

    // Appends one tone's samples. The duration is in units of 1 ms; a duration of 0 or less adds nothing. Sample counts
    // are kept exact over the whole run, so at 44.1 kHz a run of 1 ms tones does not drift.
    void render(DeviceFrequency frequency, std::int16_t duration, std::vector<std::int16_t>& samples);

    // Number of samples in the given number of milliseconds.
    std::size_t samplesIn(int milliseconds) const;

    // Ramps the samples down to silence (the last one becomes 0), so a run does not end with a click.
    static void fadeOut(std::span<std::int16_t> tail);

private:
    // The make-up of the wave: its level and the weights of the third and fifth harmonics.
    struct Voicing {
        double amplitude = 0.0;
        double third = 0.0;
        double fifth = 0.0;
    };

    int sampleRate_ = defaultSampleRate;
    double phase_ = 0.0; // position in the current cycle, 0 <= phase_ < 1
    Voicing voicing_;
    bool voiced_ = false; // false until the first tone of a run
    std::int64_t unitsRendered_ = 0;
    std::int64_t samplesRendered_ = 0;
};

} // namespace quorbel
