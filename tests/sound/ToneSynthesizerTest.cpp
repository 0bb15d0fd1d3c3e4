// Tones into samples: lengths, pitch, level and the seamless run from one tone to the next.
#include "SampleAnalysis.h"

#include "sound/ToneSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel {
namespace {

DeviceFrequency hertz(std::int32_t f)
{
    return DeviceFrequency::of(Hertz{f});
}

class SampleRateTest : public ::testing::TestWithParam<int> {};

TEST_P(SampleRateTest, ToneLengthsAddUpWithoutDrift)
{
    const int rate = GetParam();
    ToneSynthesizer synthesizer{rate};
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 1000; ++i)
        synthesizer.render(hertz(440), 1, samples);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(rate)) << "1000 tones of 1 ms make one second";

    samples.clear();
    synthesizer.restart();
    synthesizer.render(hertz(200), 150, samples);
    synthesizer.render(hertz(40), 0, samples);
    synthesizer.render(hertz(100), 100, samples);
    synthesizer.render(hertz(80), 90, samples);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(rate * 34 / 100));
}

INSTANTIATE_TEST_SUITE_P(Rates, SampleRateTest, ::testing::Values(48000, 44100, 22050, 11025));

TEST(ToneSynthesizer, AToneOfDurationZeroAddsNothingAndKeepsThePhase)
{
    ToneSynthesizer whole;
    std::vector<std::int16_t> once;
    whole.render(hertz(440), 20, once);

    ToneSynthesizer split;
    std::vector<std::int16_t> twice;
    split.render(hertz(440), 7, twice);
    split.render(hertz(2000), 0, twice);
    split.render(hertz(440), 13, twice);

    EXPECT_EQ(twice, once);
}

// The wave runs on from one tone into the next: the change of pitch makes no larger step between two
// samples than the higher tone makes by itself.
struct PitchChange {
    std::int32_t from;
    std::int32_t to;
};

void PrintTo(const PitchChange& c, std::ostream* out)
{
    *out << c.from << " Hz to " << c.to << " Hz";
}

class PitchChangeTest : public ::testing::TestWithParam<PitchChange> {};

TEST_P(PitchChangeTest, MakesNoClick)
{
    ToneSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    // 7 ms of a tone seldom ends at a zero crossing, so a restart of the wave would show.
    synthesizer.render(hertz(GetParam().from), 7, samples);
    const std::size_t change = samples.size();
    synthesizer.render(hertz(GetParam().to), 7, samples);

    const std::size_t higherStart = GetParam().to > GetParam().from ? change : 0;
    const int withinTone = testing::largestStep(samples, higherStart, higherStart + change);
    const int atChange = std::abs(samples[change] - samples[change - 1]);
    EXPECT_LE(atChange, withinTone * 11 / 10 + 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, PitchChangeTest,
                         ::testing::Values(PitchChange{200, 100}, PitchChange{100, 80}, PitchChange{80, 200},
                                           PitchChange{1000, 1010}, PitchChange{1475, 40}, PitchChange{5400, 5500},
                                           PitchChange{110, 4160}),
                         [](const auto& row) {
                             return std::to_string(row.param.from) + "to" + std::to_string(row.param.to);
                         });

// Each period crosses zero twice, with the harmonics too, so the pitch can be counted.
class PitchTest : public ::testing::TestWithParam<double> {};

TEST_P(PitchTest, OneSecondCrossesZeroTwicePerPeriod)
{
    ToneSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    synthesizer.render(DeviceFrequency{static_cast<std::uint32_t>(GetParam() * 65536)}, 1000, samples);
    EXPECT_NEAR(testing::zeroCrossings(samples), 2 * GetParam(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchTest, ::testing::Values(40.0, 80.0, 200.0, 440.0, 440.5, 1500.0, 5500.0));

class LevelTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(LevelTest, IsModerate)
{
    ToneSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    synthesizer.render(hertz(GetParam()), 100, samples);
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, ToneSynthesizer::peakLevel * 32767 + 1);
    EXPECT_GE(peak, 0.5 * ToneSynthesizer::peakLevel * 32767) << "clearly audible";
    // Whatever the level is set to: no louder than a quarter of full scale (children wear
    // headphones), and no softer than a tenth of it.
    EXPECT_LE(peak, 0.25 * 32767);
    EXPECT_GE(peak, 0.1 * 32767);
}

INSTANTIATE_TEST_SUITE_P(Pitches, LevelTest, ::testing::Values(40, 80, 200, 1000, 2000, 5500));

TEST(ToneSynthesizer, FadeOutEndsInSilenceWithoutGettingLouder)
{
    std::vector<std::int16_t> tail(144, 1000);
    ToneSynthesizer::fadeOut(tail);
    EXPECT_GE(tail.front(), 990);
    EXPECT_EQ(tail.back(), 0);
    EXPECT_TRUE(std::is_sorted(tail.rbegin(), tail.rend()));
}

} // namespace
} // namespace quorbel
