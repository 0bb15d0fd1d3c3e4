#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace quorbel::testing {

// A tone found in recorded samples: its pitch and where it lies, in milliseconds.
struct MeasuredTone {
    double frequency = 0.0;
    double start = 0.0;
    double length = 0.0;
};

// A stretch of sound between silences.
struct SoundStretch {
    std::size_t begin = 0; // first sample of the stretch (the zero the wave starts from)
    std::size_t end = 0;   // one past its last sample that is not zero
};

// The stretches of sound, split where at least minimumGap samples in a row are zero.
inline std::vector<SoundStretch> soundStretches(std::span<const std::int16_t> samples, std::size_t minimumGap)
{
    std::vector<SoundStretch> stretches;
    std::size_t i = 0;
    while (i < samples.size()) {
        while (i < samples.size() && samples[i] == 0)
            ++i;
        if (i == samples.size())
            break;
        SoundStretch stretch{i > 0 ? i - 1 : 0, i};
        std::size_t zeros = 0;
        for (; i < samples.size() && zeros < minimumGap; ++i) {
            if (samples[i] == 0) {
                ++zeros;
            } else {
                zeros = 0;
                stretch.end = i + 1;
            }
        }
        stretches.push_back(stretch);
    }
    return stretches;
}

// Cuts stretches that hold more than one pass of the given length into passes: when the output
// goes on from one pass into the next with no silence between them, the next pass starts right after
// the previous one's passLength samples (or after the few zeros that follow them).
inline std::vector<SoundStretch> splitPasses(std::span<const std::int16_t> samples,
                                             const std::vector<SoundStretch>& stretches, std::size_t passLength)
{
    std::vector<SoundStretch> passes;
    for (SoundStretch stretch : stretches) {
        while (stretch.end - stretch.begin > passLength + passLength / 2) {
            passes.push_back({stretch.begin, stretch.begin + passLength});
            std::size_t next = stretch.begin + passLength;
            while (next < stretch.end && samples[next] == 0)
                ++next;
            stretch.begin = next - 1; // the zero the next pass starts from
        }
        passes.push_back(stretch);
    }
    return passes;
}

// The largest difference between two neighbouring samples in [from, to).
inline int largestStep(std::span<const std::int16_t> samples, std::size_t from, std::size_t to)
{
    int largest = 0;
    for (std::size_t i = from + 1; i < std::min(to, samples.size()); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Splits a stretch of sound into tones of steady pitch, measured from its zero crossings: every half
// period gives a pitch; half periods that agree (within the tolerance) with a neighbour form a tone,
// and the half period in which the pitch changes is divided between the two tones so that the wave's
// phase runs on without a break (which is how the device plays them).
inline std::vector<MeasuredTone> measureTones(std::span<const std::int16_t> samples, SoundStretch stretch, int rate,
                                              double tolerance)
{
    std::vector<double> crossings;
    for (std::size_t i = stretch.begin + 1; i < stretch.end; ++i) {
        const bool before = samples[i - 1] > 0;
        const bool after = samples[i] > 0;
        if (before != after) {
            const double a = samples[i - 1];
            const double b = samples[i];
            crossings.push_back(static_cast<double>(i - 1) + a / (a - b));
        }
    }
    const std::size_t halves = crossings.size() < 2 ? 0 : crossings.size() - 1;
    std::vector<double> pitch(halves);
    for (std::size_t j = 0; j < halves; ++j)
        pitch[j] = rate / (2.0 * (crossings[j + 1] - crossings[j]));
    const auto agree = [&](std::size_t j, std::size_t k) {
        return std::abs(pitch[j] - pitch[k]) <= tolerance * std::max(pitch[j], pitch[k]);
    };

    // Groups of agreeing half periods, as index ranges [first, last].
    struct Group {
        std::size_t first = 0;
        std::size_t last = 0;
        double frequency = 0.0;
    };
    std::vector<Group> groups;
    for (std::size_t j = 0; j < halves; ++j) {
        const bool steady = (j > 0 && agree(j, j - 1)) || (j + 1 < halves && agree(j, j + 1));
        if (!steady)
            continue;
        if (!groups.empty() && groups.back().last + 1 == j && agree(j, j - 1))
            groups.back().last = j;
        else
            groups.push_back({j, j});
    }
    for (Group& group : groups) {
        std::vector<double> values(pitch.begin() + static_cast<std::ptrdiff_t>(group.first),
                                   pitch.begin() + static_cast<std::ptrdiff_t>(group.last) + 1);
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        group.frequency = values[values.size() / 2];
    }

    std::vector<double> bounds{static_cast<double>(stretch.begin)};
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const double fa = groups[g - 1].frequency;
        const double fb = groups[g].frequency;
        const double ca = crossings[groups[g - 1].last + 1];
        const double cb = crossings[groups[g].first];
        const double cycles = 0.5 * static_cast<double>(groups[g].first - groups[g - 1].last - 1);
        double t = ca;
        if (cb > ca)
            t = std::clamp((cycles * rate - cb * fb + ca * fa) / (fa - fb), ca, cb);
        bounds.push_back(t);
    }
    bounds.push_back(static_cast<double>(stretch.end));

    std::vector<MeasuredTone> tones;
    const double perMs = rate / 1000.0;
    for (std::size_t g = 0; g < groups.size(); ++g)
        tones.push_back({groups[g].frequency, bounds[g] / perMs, (bounds[g + 1] - bounds[g]) / perMs});
    return tones;
}

// The mean pitch of the samples in [from, to), from the first to the last zero crossing in it.
inline double pitchBetween(std::span<const std::int16_t> samples, std::size_t from, std::size_t to, int rate)
{
    double first = -1.0;
    double last = -1.0;
    int count = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, samples.size()); ++i) {
        if ((samples[i - 1] > 0) != (samples[i] > 0)) {
            const double a = samples[i - 1];
            const double b = samples[i];
            last = static_cast<double>(i - 1) + a / (a - b);
            if (count++ == 0)
                first = last;
        }
    }
    return count < 2 ? 0.0 : rate * (count - 1) / (2.0 * (last - first));
}

// Number of times the wave crosses zero.
inline int zeroCrossings(std::span<const std::int16_t> samples)
{
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] > 0) != (samples[i] > 0))
            ++count;
    }
    return count;
}

} // namespace quorbel::testing
