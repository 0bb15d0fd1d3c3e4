#include "ToneSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorbel {

namespace {

// Weight of a harmonic at the given pitch: full up to 1.5 kHz, none from 3 kHz on.
double harmonicWeight(double hertz)
{
    return std::clamp((3000.0 - hertz) / 1500.0, 0.0, 1.0);
}

// Level of a tone: full up to 1.5 kHz, falling to 0.6 at 6 kHz.
double pitchGain(double hertz)
{
    return 1.0 - 0.4 * std::clamp((hertz - 1500.0) / 4500.0, 0.0, 1.0);
}

} // namespace

ToneSynthesizer::ToneSynthesizer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : defaultSampleRate)
{
}

void ToneSynthesizer::restart()
{
    phase_ = 0.0;
    voiced_ = false;
    unitsRendered_ = 0;
    samplesRendered_ = 0;
}

std::size_t ToneSynthesizer::samplesIn(int milliseconds) const
{
    return static_cast<std::size_t>(static_cast<std::int64_t>(milliseconds) * sampleRate_ / unitsPerSecond);
}

void ToneSynthesizer::render(DeviceFrequency frequency, std::int16_t duration, std::vector<std::int16_t>& samples)
{
    if (duration <= 0)
        return;
    unitsRendered_ += duration;
    const std::int64_t end = unitsRendered_ * sampleRate_ / unitsPerSecond;
    const std::int64_t first = samplesRendered_;
    const auto count = static_cast<std::size_t>(end - first);
    samplesRendered_ = end;
    const double fadeIn = std::max(1.0, static_cast<double>(samplesIn(fadeMilliseconds)));

    const double hertz = frequency.hertz();
    const double step = hertz / sampleRate_;
    const Voicing target{peakLevel * 32767.0 * pitchGain(hertz), harmonicWeight(3 * hertz) / 3.0,
                         harmonicWeight(5 * hertz) / 5.0};
    if (!voiced_) {
        voicing_ = target;
        voiced_ = true;
    }
    // The level and the harmonics glide to the new tone's over the first millisecond, so that the
    // change of the wave's shape makes no step either.
    const Voicing from = voicing_;
    const double glide = std::max(1.0, sampleRate_ / 1000.0);

    for (std::size_t i = 0; i < count; ++i) {
        const double w = std::min(1.0, static_cast<double>(i + 1) / glide);
        voicing_ = {from.amplitude + w * (target.amplitude - from.amplitude),
                    from.third + w * (target.third - from.third), from.fifth + w * (target.fifth - from.fifth)};
        // sin 3x and sin 5x from sin x, which saves two calls of sin per sample.
        const double s = std::sin(2.0 * std::numbers::pi * phase_);
        const double s2 = s * s;
        const double s3 = s * (3.0 - 4.0 * s2);
        const double s5 = s * (5.0 - s2 * (20.0 - 16.0 * s2));
        const double fade = std::min(1.0, static_cast<double>(first + static_cast<std::int64_t>(i)) / fadeIn);
        const double value = fade * voicing_.amplitude * (s + voicing_.third * s3 + voicing_.fifth * s5);
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
        phase_ += step;
        phase_ -= std::floor(phase_);
    }
}

void ToneSynthesizer::fadeOut(std::span<std::int16_t> tail)
{
    const auto n = static_cast<double>(tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const double gain = (n - 1.0 - static_cast<double>(i)) / n;
        tail[i] = static_cast<std::int16_t>(std::lround(tail[i] * gain));
    }
}

} // namespace quorbel
