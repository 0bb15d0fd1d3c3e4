// The buzz and the reward melodies, played on a recording device: which tones, in which passes, and
// which random draws pick them.
#include "FakeSteadyClock.h"
#include "RecordingSoundDevice.h"
#include "ScriptedRandom.h"
#include "SoundEvent.h"
#include "TracingRandom.h"

#include "core/ClockSeededRandom.h"
#include "sound/SoundEffects.h"
#include "sound/Tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace quorbel {

void PrintTo(const Tone& tone, std::ostream* out)
{
    *out << tone.frequency << " Hz/" << tone.duration;
}

namespace {

using testing::ScriptedRandom;
using testing::SoundEvent;
using testing::SoundLog;
using Melody = void (SoundEffects::*)();

// The tones handed to the device, in hertz. Every one must go to voice 1 as whole hertz times 65536.
std::vector<Tone> tonesOf(const SoundLog& log)
{
    std::vector<Tone> tones;
    for (const SoundEvent& event : log) {
        if (event.kind != SoundEvent::Kind::Voice)
            continue;
        EXPECT_EQ(event.voice, 1);
        EXPECT_EQ(event.frequency % 65536, 0u) << "frequency handed with a fraction: " << event.frequency;
        tones.push_back({static_cast<std::int32_t>(event.frequency / 65536), event.duration});
    }
    return tones;
}

long countOf(const SoundLog& log, SoundEvent::Kind kind)
{
    return std::count_if(log.begin(), log.end(), [&](const SoundEvent& e) { return e.kind == kind; });
}

int unitsOf(const std::vector<Tone>& tones)
{
    return std::accumulate(tones.begin(), tones.end(), 0, [](int sum, const Tone& t) { return sum + t.duration; });
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A sweep as it was played: first and last pitch, the step and the number of tones.
struct PlayedSweep {
    int first = 0;
    int last = 0;
    int step = 0;
    int count = 0;
    bool operator==(const PlayedSweep&) const = default;
};

void PrintTo(const PlayedSweep& s, std::ostream* out)
{
    *out << s.first << " -> " << s.last << " step " << s.step << " (" << s.count << " tones)";
}

// Splits a series of tones into sweeps: tones a constant step apart belong together.
std::vector<PlayedSweep> sweepsOf(const std::vector<Tone>& tones)
{
    std::vector<PlayedSweep> sweeps;
    std::size_t i = 0;
    while (i < tones.size()) {
        PlayedSweep sweep{tones[i].frequency, tones[i].frequency, 0, 1};
        if (i + 1 < tones.size()) {
            sweep.step = tones[i + 1].frequency - tones[i].frequency;
            while (i + 1 < tones.size() && tones[i + 1].frequency - tones[i].frequency == sweep.step) {
                ++i;
                ++sweep.count;
                sweep.last = tones[i].frequency;
            }
        }
        sweeps.push_back(sweep);
        ++i;
    }
    return sweeps;
}

// The sweeps expected in a melody, given as (first, last, step) and repeated groups.
std::vector<PlayedSweep> sweeps(std::initializer_list<std::pair<std::vector<PlayedSweep>, int>> groups)
{
    std::vector<PlayedSweep> out;
    for (const auto& [group, times] : groups) {
        for (int i = 0; i < times; ++i) {
            for (PlayedSweep s : group) {
                s.count = (s.last - s.first) / s.step + 1;
                out.push_back(s);
            }
        }
    }
    return out;
}

const PlayedSweep low{40, 490, 25};

class EffectsFixture : public ::testing::Test {
protected:
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ScriptedRandom script;
    testing::TracingRandom random{script, log};
    SoundEffects effects{device, random, clock};
};

struct FixedMelody {
    const char* name;
    Melody play;
    int tones;
    int units;
    std::vector<PlayedSweep> sweeps;
};

void PrintTo(const FixedMelody& m, std::ostream* out)
{
    *out << m.name;
}

class FixedMelodyTest : public EffectsFixture, public ::testing::WithParamInterface<FixedMelody> {};

TEST_P(FixedMelodyTest, PlaysItsSweepsInOneOpening)
{
    const FixedMelody& melody = GetParam();
    (effects.*melody.play)();
    const std::vector<Tone> tones = tonesOf(log);

    EXPECT_EQ(static_cast<int>(tones.size()), melody.tones);
    EXPECT_EQ(unitsOf(tones), melody.units);
    EXPECT_EQ(testing::shapeOf(log), "OTC");
    EXPECT_EQ(sweepsOf(tones), melody.sweeps);
    EXPECT_EQ(script.drawsTaken(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, FixedMelodyTest,
    ::testing::Values(
        FixedMelody{"melody01", &SoundEffects::melody01, 330, 3864,
                    sweeps({{{{1200, 2000, 10}, {2000, 1200, -10}}, 1}, {{{40, 1475, 35}}, 4}})},
        FixedMelody{"melody02", &SoundEffects::melody02, 228, 600, sweeps({{{low}, 12}})},
        FixedMelody{"melody03", &SoundEffects::melody03, 152, 836,
                    sweeps({{{{440, 1000, 10}, {1000, 445, -15}}, 1}, {{low}, 3}})},
        FixedMelody{"melody04", &SoundEffects::melody04, 302, 1152,
                    sweeps({{{{140, 700, 5}, {700, 140, -5}}, 1}, {{low}, 4}})},
        FixedMelody{"melody05", &SoundEffects::melody05, 282, 762, sweeps({{{{40, 500, 10}, {500, 40, -10}}, 3}})},
        FixedMelody{"melody06", &SoundEffects::melody06, 203, 620,
                    sweeps({{{{140, 500, 5}, {500, 140, -5}}, 1}, {{low}, 3}})},
        FixedMelody{"melody07", &SoundEffects::melody07, 226, 1642,
                    sweeps({{{{440, 990, 25}, {1000, 450, -25}}, 4}, {{{40, 1475, 35}}, 1}})},
        FixedMelody{"melody08", &SoundEffects::melody08, 786, 1356, sweeps({{{{40, 300, 2}, {300, 40, -2}}, 3}})},
        FixedMelody{"melody09", &SoundEffects::melody09, 48, 1512, sweeps({{{{800, 5500, 100}}, 1}})}),
    [](const auto& row) { return std::string(row.param.name); });

// A sweep tone lasts Nearest(f / 100) units, a half going to the even neighbour; tones of 50 Hz and
// below last 0 units and are still handed to the device.
struct SweepTone {
    Melody play;
    std::int32_t frequency;
    std::int16_t duration;
};

void PrintTo(const SweepTone& t, std::ostream* out)
{
    *out << t.frequency << " Hz";
}

class SweepToneTest : public EffectsFixture, public ::testing::WithParamInterface<SweepTone> {};

TEST_P(SweepToneTest, LastsItsPitchOverAHundred)
{
    (effects.*GetParam().play)();
    const std::vector<Tone> tones = tonesOf(log);
    const auto found =
        std::find_if(tones.begin(), tones.end(), [&](const Tone& t) { return t.frequency == GetParam().frequency; });
    ASSERT_NE(found, tones.end());
    EXPECT_EQ(found->duration, GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, SweepToneTest,
    ::testing::Values(SweepTone{&SoundEffects::melody02, 40, 0}, SweepTone{&SoundEffects::melody08, 50, 0},
                      SweepTone{&SoundEffects::melody02, 65, 1}, SweepTone{&SoundEffects::melody04, 150, 2},
                      SweepTone{&SoundEffects::melody04, 250, 2}, SweepTone{&SoundEffects::melody04, 350, 4},
                      SweepTone{&SoundEffects::melody03, 440, 4}, SweepTone{&SoundEffects::melody04, 450, 4},
                      SweepTone{&SoundEffects::melody02, 465, 5}, SweepTone{&SoundEffects::melody01, 1475, 15},
                      SweepTone{&SoundEffects::melody09, 5500, 55}),
    [](const auto& row) { return std::to_string(row.param.frequency) + "Hz"; });

TEST_F(EffectsFixture, WrongBuzzPlayedTwiceIsFourRunsOf1360UnitsInAll)
{
    effects.wrongBuzz();
    effects.wrongBuzz();
    const std::vector<Tone> run{{200, 150}, {100, 100}, {80, 90}};
    std::vector<Tone> expected;
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), run.begin(), run.end());

    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(unitsOf(tonesOf(log)), 1360);
    EXPECT_EQ(testing::shapeOf(log), repeated("OVVVSWC", 4));
}

TEST_F(EffectsFixture, Melody00PlaysTheChimeFourTimesEachInItsOwnOpening)
{
    effects.melody00();
    const std::vector<Tone> run{{1500, 50}, {1000, 50}, {800, 40}};
    std::vector<Tone> expected;
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), run.begin(), run.end());

    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(unitsOf(tonesOf(log)), 560);
    EXPECT_EQ(testing::shapeOf(log), repeated("OVVVSWC", 4));
}

TEST_F(EffectsFixture, Melody10DrawsThreePitchesAfterAReseedInEachPass)
{
    // R = 0 gives the lowest pitch, 150 Hz; R just below 1 the highest, 1499 Hz.
    script.append({0.0, 0.5, 0.9999999, 0.25, 0.75, 0.1, 0.0, 0.0, 0.0, 0.9999999, 0.9999999, 0.9999999});
    effects.melody10();

    const std::vector<Tone> expected{{150, 100},  {825, 100},  {1499, 150}, {800, 250}, {487, 100}, {1162, 100},
                                     {285, 150},  {800, 250},  {150, 100},  {150, 100}, {150, 150}, {800, 250},
                                     {1499, 100}, {1499, 100}, {1499, 150}, {800, 250}};
    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(unitsOf(expected), 2400);
    EXPECT_EQ(testing::shapeOf(log), repeated("RDDDOVVVVSWC", 4));
    EXPECT_EQ(script.drawsLeft(), 0u);
}

TEST(Melody10, PitchesStayWithin150To1499Hz)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ClockSeededRandom random; // melody10 reseeds from the clock anyway
    SoundEffects effects{device, random, clock};
    for (int i = 0; i < 500; ++i)
        effects.melody10();

    const std::vector<Tone> tones = tonesOf(log);
    ASSERT_EQ(tones.size(), 500u * 16);
    int lowest = 6000;
    int highest = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        if (i % 4 == 3)
            continue; // the 800 Hz close of each pass
        lowest = std::min(lowest, tones[i].frequency);
        highest = std::max(highest, tones[i].frequency);
    }
    EXPECT_GE(lowest, 150);
    EXPECT_LE(highest, 1499);
}

// One pass of melody11 as scripted: the eight draws (a, m, b and the step for the rising sweep, then
// the same for the falling one) and the two sweeps they must give.
struct Melody11Pass {
    const char* name;
    std::vector<double> draws;
    PlayedSweep up;
    PlayedSweep down;
};

void PrintTo(const Melody11Pass& p, std::ostream* out)
{
    *out << p.name;
}

class Melody11Test : public EffectsFixture, public ::testing::WithParamInterface<Melody11Pass> {};

TEST_P(Melody11Test, SweepsUpAndDownBetweenDrawnBounds)
{
    for (int pass = 0; pass < 4; ++pass)
        script.append(GetParam().draws);
    effects.melody11();

    std::vector<PlayedSweep> expected;
    for (int pass = 0; pass < 4; ++pass) {
        expected.push_back(GetParam().up);
        expected.push_back(GetParam().down);
    }
    EXPECT_EQ(sweepsOf(tonesOf(log)), expected);
    EXPECT_EQ(testing::shapeOf(log), "R" + repeated("DDDODTDDDODTC", 4));
    EXPECT_EQ(script.drawsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Melody11Test,
    ::testing::Values(
        // a = 10, m = 10, b = 110, step 2: the narrowest and slowest sweeps.
        Melody11Pass{"lowest", std::vector<double>(8, 0.0), {10, 110, 2, 51}, {110, 10, -2, 51}},
        // a = 160, m = 25, b = 4160, step 880: the widest and fastest.
        Melody11Pass{"highest", std::vector<double>(8, 0.9999999), {160, 3680, 880, 5}, {4160, 640, -880, 5}},
        // a = 85, m = 18 (17.5 to the even neighbour), b = 1615, step Nearest(6 * 1530 / 50) = 184.
        Melody11Pass{"middle", std::vector<double>(8, 0.5), {85, 1557, 184, 9}, {1615, 143, -184, 9}},
        // Rising: a = 10, m = 10, b = 110, step Nearest(6 * 100 / 50) = 12;
        // falling: a = 160, m = 25, b = 4160, step -Nearest(1 * 4000 / 50) = -80.
        Melody11Pass{"mixed",
                     {0.0, 0.0, 0.0, 0.5, 0.9999999, 0.9999999, 0.9999999, 0.0},
                     {10, 106, 12, 9},
                     {4160, 160, -80, 51}},
        // Eight different draws, so that a, m, b and the step must each take their own, in this order.
        // Rising: a = Nearest(16) = 16, m = Nearest(15.4) = 15, b = 15 * 127 + 16 = 1921,
        // step Nearest(9.6 * 1905 / 50) = Nearest(365.76) = 366;
        // falling: a = 145, m = Nearest(13.15) = 13, b = 13 * 73 + 145 = 1094,
        // step -Nearest(8 * 949 / 50) = -Nearest(151.84) = -152.
        Melody11Pass{
            "distinct", {0.04, 0.36, 0.78, 0.86, 0.9, 0.21, 0.42, 0.7}, {16, 1846, 366, 6}, {1094, 182, -152, 7}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Melody11, StaysWithinItsRanges)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ClockSeededRandom source;
    testing::TracingRandom random{source, log};
    SoundEffects effects{device, random, clock};
    for (int i = 0; i < 300; ++i)
        effects.melody11();

    // The tones of each sweep lie between two openings of the device (or an opening and a close).
    std::vector<std::vector<Tone>> played;
    int reseeds = 0;
    for (const SoundEvent& event : log) {
        if (event.kind == SoundEvent::Kind::Open)
            played.emplace_back();
        else if (event.kind == SoundEvent::Kind::Voice)
            played.back().push_back({static_cast<std::int32_t>(event.frequency >> 16), event.duration});
        else if (event.kind == SoundEvent::Kind::Reseed)
            ++reseeds;
    }
    EXPECT_EQ(reseeds, 300);
    ASSERT_EQ(played.size(), 300u * 8);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const std::vector<PlayedSweep> found = sweepsOf(played[i]);
        ASSERT_EQ(found.size(), 1u) << "sweep " << i;
        const PlayedSweep& s = found.front();
        SCOPED_TRACE("sweep " + std::to_string(i));
        if (i % 2 == 0) {
            // From a (10 to 160 Hz) up to b, at least 100 Hz higher and at most 4160 Hz.
            EXPECT_GE(s.first, 10);
            EXPECT_LE(s.first, 160);
            EXPECT_GE(s.step, 2);
            EXPECT_LE(s.last, 4160);
            EXPECT_GE(s.last + s.step, s.first + 100);
        } else {
            // From b down to a.
            EXPECT_GE(s.first, 110);
            EXPECT_LE(s.first, 4160);
            EXPECT_LE(s.step, -2);
            EXPECT_GE(s.last, 10);
            EXPECT_LT(s.last + s.step, 160);
        }
        EXPECT_GE(s.count, 5);
        EXPECT_LE(s.count, 63);
    }
}

// A device that never reports its queue as played, or plays at half speed: every opening of the
// device (from open to close) waits at most its queued units plus one margin in all, however many
// tones it holds, and the effect still hands over all its tones. The clock moves 1 ms a reading.
struct SlowEffect {
    const char* name;
    Melody play;
    std::vector<double> draws;
};

void PrintTo(const SlowEffect& e, std::ostream* out)
{
    *out << e.name;
}

enum class Slowness { Stuck, HalfSpeed };

void PrintTo(Slowness s, std::ostream* out)
{
    *out << (s == Slowness::Stuck ? "stuck" : "half speed");
}

// The units of each opening of the device, in order; a second open inside an opening belongs to it.
std::vector<int> openingUnits(const SoundLog& log)
{
    std::vector<int> units;
    bool open = false;
    for (const SoundEvent& event : log) {
        if (event.kind == SoundEvent::Kind::Open && !open) {
            units.push_back(0);
            open = true;
        } else if (event.kind == SoundEvent::Kind::Close) {
            open = false;
        } else if (event.kind == SoundEvent::Kind::Voice) {
            units.back() += event.duration;
        }
    }
    return units;
}

// The units the current wait waits for: the tones set before the last start.
int unitsStarted(const SoundLog& log)
{
    auto i = log.rbegin();
    while (i != log.rend() && i->kind != SoundEvent::Kind::Start)
        ++i;
    int units = 0;
    for (++i; i != log.rend() && i->kind == SoundEvent::Kind::Voice; ++i)
        units += i->duration;
    return units;
}

class SlowDeviceTest : public ::testing::TestWithParam<std::tuple<SlowEffect, Slowness>> {};

TEST_P(SlowDeviceTest, EachOpeningWaitsAtMostItsLengthPlusOneMargin)
{
    const auto& [effect, slowness] = GetParam();
    SoundLog prompt;
    {
        testing::RecordingSoundDevice device{prompt};
        testing::FakeSteadyClock clock;
        ScriptedRandom random{effect.draws};
        SoundEffects effects{device, random, clock};
        (effects.*effect.play)();
    }

    SoundLog log;
    testing::RecordingSoundDevice device{log};
    device.waitAnswer = [&log, slowness = slowness](int ask) {
        if (ask > 1000000)
            throw std::runtime_error("the wait never ends");
        // At half speed, a tone of d units takes 2 d readings of the clock.
        return slowness == Slowness::Stuck || ask < 2 * unitsStarted(log) ? 1 : 0;
    };
    testing::FakeSteadyClock clock{std::chrono::milliseconds(1)};
    ScriptedRandom random{effect.draws};
    SoundEffects effects{device, random, clock};
    (effects.*effect.play)();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock.now().time_since_epoch());

    EXPECT_EQ(tonesOf(log), tonesOf(prompt));
    const std::vector<int> openings = openingUnits(log);
    const auto margin = TonePlayer::waitMargin;
    auto allowed = std::chrono::milliseconds(0);
    auto least = std::chrono::milliseconds(0);
    for (int units : openings) {
        allowed += units * TonePlayer::unit + margin;
        // Stuck, an opening waits out its margin before it gives up; at half speed it waits twice its
        // length, or at least the margin before it gives up.
        least += slowness == Slowness::Stuck
                     ? margin
                     : std::min<std::chrono::milliseconds>(2 * units * TonePlayer::unit, margin);
    }
    const auto readingsOutsideWaits = std::chrono::milliseconds(2 * static_cast<long>(openings.size()));
    EXPECT_LE(elapsed, allowed + readingsOutsideWaits);
    EXPECT_GE(elapsed, least);
    EXPECT_LE(countOf(log, SoundEvent::Kind::Wait), allowed.count());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SlowDeviceTest,
    ::testing::Combine(::testing::Values(SlowEffect{"melody08", &SoundEffects::melody08, {}},
                                         SlowEffect{"melody01", &SoundEffects::melody01, {}},
                                         SlowEffect{"melody05", &SoundEffects::melody05, {}},
                                         SlowEffect{"wrongBuzz", &SoundEffects::wrongBuzz, {}},
                                         SlowEffect{"melody00", &SoundEffects::melody00, {}},
                                         SlowEffect{"melody10", &SoundEffects::melody10, std::vector<double>(12, 0.5)},
                                         SlowEffect{"melody11", &SoundEffects::melody11, std::vector<double>(32, 0.0)}),
                       ::testing::Values(Slowness::Stuck, Slowness::HalfSpeed)),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == Slowness::Stuck ? "_stuck" : "_halfSpeed");
    });

// x = Nearest(R * 35) picks the melody; every row names the R drawn and the melody it must start.
struct RewardPick {
    double r;
    Melody melody;
    const char* name;
};

void PrintTo(const RewardPick& p, std::ostream* out)
{
    *out << "R = " << p.r << " -> " << p.name;
}

class RewardPickTest : public ::testing::TestWithParam<RewardPick> {};

TEST_P(RewardPickTest, ReseedsThenDrawsWhichMelodyToPlay)
{
    // Enough further draws for melody11, the hungriest melody.
    const std::vector<double> rest(40, 0.5);

    SoundLog reference;
    {
        testing::RecordingSoundDevice device{reference};
        testing::FakeSteadyClock clock;
        ScriptedRandom script{rest};
        testing::TracingRandom random{script, reference};
        SoundEffects effects{device, random, clock};
        (effects.*GetParam().melody)();
    }

    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ScriptedRandom script{{GetParam().r}};
    script.append(rest);
    testing::TracingRandom random{script, log};
    SoundEffects effects{device, random, clock};
    effects.playRewardMelody();

    SoundLog expected{{SoundEvent::Kind::Reseed}, {SoundEvent::Kind::Draw}};
    expected.insert(expected.end(), reference.begin(), reference.end());
    EXPECT_EQ(testing::shapeOf(log), testing::shapeOf(expected));
    EXPECT_TRUE(log == expected);
}

INSTANTIATE_TEST_SUITE_P(Picks, RewardPickTest,
                         ::testing::Values(RewardPick{0.0, &SoundEffects::melody00, "melody00"},
                                           RewardPick{0.45 / 35, &SoundEffects::melody00, "melody00"},
                                           RewardPick{0.55 / 35, &SoundEffects::melody01, "melody01"},
                                           RewardPick{2.0 / 35, &SoundEffects::melody02, "melody02"},
                                           RewardPick{3.0 / 35, &SoundEffects::melody03, "melody03"},
                                           RewardPick{4.0 / 35, &SoundEffects::melody04, "melody04"},
                                           RewardPick{5.0 / 35, &SoundEffects::melody05, "melody05"},
                                           RewardPick{6.0 / 35, &SoundEffects::melody06, "melody06"},
                                           RewardPick{7.0 / 35, &SoundEffects::melody07, "melody07"},
                                           RewardPick{8.0 / 35, &SoundEffects::melody08, "melody08"},
                                           RewardPick{9.45 / 35, &SoundEffects::melody09, "melody09"},
                                           RewardPick{9.55 / 35, &SoundEffects::melody10, "melody10"},
                                           RewardPick{10.0 / 35, &SoundEffects::melody10, "melody10"},
                                           RewardPick{25.0 / 35, &SoundEffects::melody10, "melody10"},
                                           RewardPick{25.45 / 35, &SoundEffects::melody10, "melody10"},
                                           RewardPick{25.55 / 35, &SoundEffects::melody11, "melody11"},
                                           RewardPick{26.0 / 35, &SoundEffects::melody11, "melody11"},
                                           RewardPick{35.0 / 35 - 1e-9, &SoundEffects::melody11, "melody11"}));

} // namespace
} // namespace quorbel
