// The effect tables and the interpreter that plays them, on a recording device: which tones, in which
// passes, and which random draws pick them.
#include "FakeSteadyClock.h"
#include "RecordingSoundDevice.h"
#include "ScriptedRandom.h"
#include "SoundEvent.h"
#include "TracingRandom.h"

#include "core/ClockSeededRandom.h"
#include "core/Rounding.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"
#include "sound/Tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorbel {

void PrintTo(const Tone& tone, std::ostream* out)
{
    *out << tone.frequency.value << " Hz/" << tone.duration;
}

namespace {

using testing::ScriptedRandom;
using testing::SoundEvent;
using testing::SoundLog;

const SoundEffect& melody(std::size_t index)
{
    return rewardMelodies.at(index);
}

// The tones handed to the device. Every one must go to voice 1 as whole hertz times 65536.
std::vector<Tone> tonesOf(const SoundLog& log)
{
    std::vector<Tone> tones;
    for (const SoundEvent& event : log) {
        if (event.kind != SoundEvent::Kind::Voice)
            continue;
        EXPECT_EQ(event.voice, 1);
        EXPECT_EQ(event.frequency.fixedPoint % 65536, 0u) << "frequency handed with a fraction";
        tones.push_back({Hertz{static_cast<std::int32_t>(event.frequency.fixedPoint / 65536)}, event.duration});
    }
    return tones;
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

// The tones of a sweep as the tables define it: f = from, from + step, ... while f has not passed to,
// each lasting Nearest(f / 100) units.
std::vector<Tone> sweepTones(Hertz from, Hertz to, Hertz step)
{
    std::vector<Tone> tones;
    for (std::int32_t f = from.value; step.value > 0 ? f <= to.value : f >= to.value; f += step.value)
        tones.push_back({Hertz{f}, static_cast<std::int16_t>(Nearest(f / 100.0))});
    return tones;
}

// Everything an effect without draws plays, read from its table.
std::vector<Tone> tonesInTable(const SoundEffect& effect)
{
    std::vector<Tone> tones;
    for (int pass = 0; pass < effect.passes; ++pass) {
        for (const PartGroup& group : effect.pass) {
            for (int i = 0; i < group.times; ++i) {
                for (const EffectPart& part : group.parts) {
                    if (const auto* sweep = std::get_if<Sweep>(&part)) {
                        const std::vector<Tone> swept = sweepTones(sweep->from, sweep->to, sweep->step);
                        tones.insert(tones.end(), swept.begin(), swept.end());
                    } else if (const auto* run = std::get_if<QueuedRun>(&part)) {
                        for (const TableTone& tone : run->tones)
                            tones.push_back({tone.pitch.fixed, tone.duration});
                    } else {
                        ADD_FAILURE() << effect.name << " has parts with draws or tone lists";
                    }
                }
            }
        }
    }
    return tones;
}

// A table in the notation of the melody list: "440 → 1000 step 10; 3 × (40 → 500 step 25)", or for runs
// "4 passes of: 1500 Hz for 50, 1000 Hz for 50".
std::string notationOf(const SoundEffect& effect)
{
    std::string text;
    const auto add = [&](const std::string& item) { text += (text.empty() ? "" : "; ") + item; };
    for (const PartGroup& group : effect.pass) {
        std::string parts;
        for (const EffectPart& part : group.parts) {
            std::string item;
            if (const auto* sweep = std::get_if<Sweep>(&part)) {
                item = std::to_string(sweep->from.value) + " → " + std::to_string(sweep->to.value) + " step " +
                       (sweep->step.value < 0 ? "−" : "") + std::to_string(std::abs(sweep->step.value));
            } else if (const auto* run = std::get_if<QueuedRun>(&part)) {
                for (const TableTone& tone : run->tones) {
                    item += item.empty() ? "" : ", ";
                    item += (tone.pitch.drawn ? "drawn" : std::to_string(tone.pitch.fixed.value) + " Hz") + " for " +
                            std::to_string(tone.duration);
                }
            }
            parts += (parts.empty() ? "" : "; ") + item;
        }
        add(group.times == 1 ? parts : std::to_string(group.times) + " × (" + parts + ")");
    }
    return effect.passes == 1 ? text : std::to_string(effect.passes) + " passes of: " + text;
}

class EffectsFixture : public ::testing::Test {
protected:
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ScriptedRandom script;
    testing::TracingRandom random{script, log};
    SoundEffects effects{device, random, clock};
};

// Each effect without draws: its table as the melody list writes it, the tones it plays in count and
// units, how it uses the device, and that every tone of the table is played in its order.
struct FixedEffect {
    const SoundEffect* effect;
    const char* notation;
    int tones;
    int units;
    std::string shape;
};

void PrintTo(const FixedEffect& e, std::ostream* out)
{
    *out << e.effect->name;
}

class FixedEffectTest : public EffectsFixture, public ::testing::WithParamInterface<FixedEffect> {};

TEST_P(FixedEffectTest, PlaysItsTableInOrder)
{
    const FixedEffect& row = GetParam();
    EXPECT_EQ(notationOf(*row.effect), row.notation);
    effects.play(*row.effect);
    const std::vector<Tone> tones = tonesOf(log);

    EXPECT_EQ(static_cast<int>(tones.size()), row.tones);
    EXPECT_EQ(unitsOf(tones), row.units);
    EXPECT_EQ(testing::shapeOf(log), row.shape);
    EXPECT_EQ(tones, tonesInTable(*row.effect));
    EXPECT_EQ(script.drawsTaken(), 0u);
    EXPECT_EQ(script.reseeds(), 0);
}

const std::string chimeOpening = "OVVVSWC";

INSTANTIATE_TEST_SUITE_P(
    Tables, FixedEffectTest,
    ::testing::Values(
        FixedEffect{&wrongBuzzEffect, "2 passes of: 200 Hz for 150, 100 Hz for 100, 80 Hz for 90", 6, 680,
                    "E" + repeated(chimeOpening, 2)},
        FixedEffect{&melody(0), "4 passes of: 1500 Hz for 50, 1000 Hz for 50, 800 Hz for 40", 12, 560,
                    "E" + repeated(chimeOpening, 4)},
        FixedEffect{&melody(1), "1200 → 2000 step 10; 2000 → 1200 step −10; 4 × (40 → 1500 step 35)", 330, 3864,
                    "EOTC"},
        FixedEffect{&melody(2), "12 × (40 → 500 step 25)", 228, 600, "EOTC"},
        FixedEffect{&melody(3), "440 → 1000 step 10; 1000 → 440 step −15; 3 × (40 → 500 step 25)", 152, 836, "EOTC"},
        FixedEffect{&melody(4), "140 → 700 step 5; 700 → 140 step −5; 4 × (40 → 500 step 25)", 302, 1152, "EOTC"},
        FixedEffect{&melody(5), "3 × (40 → 500 step 10; 500 → 40 step −10)", 282, 762, "EOTC"},
        FixedEffect{&melody(6), "140 → 500 step 5; 500 → 140 step −5; 3 × (40 → 500 step 25)", 203, 620, "EOTC"},
        FixedEffect{&melody(7), "4 × (440 → 1000 step 25; 1000 → 440 step −25); 40 → 1500 step 35", 226, 1642, "EOTC"},
        FixedEffect{&melody(8), "3 × (40 → 300 step 2; 300 → 40 step −2)", 786, 1356, "EOTC"},
        FixedEffect{&melody(9), "800 → 5500 step 100", 48, 1512, "EOTC"}),
    [](const auto& row) { return std::string(row.param.effect->name); });

TEST(EffectTables, NameTheMelodiesInOrder)
{
    for (std::size_t i = 0; i < rewardMelodies.size(); ++i)
        EXPECT_EQ(rewardMelodies[i].name, (i < 10 ? "melody0" : "melody1") + std::to_string(i % 10));
    EXPECT_EQ(wrongBuzzEffect.name, "wrongBuzz");
}

// Every sweep of the tables ends on the last tone that has not passed its bound: the listed ones
// short of it, all others exactly on it.
TEST_F(EffectsFixture, EverySweepOfTheTablesEndsOnItsLastTone)
{
    const std::map<std::tuple<int, int, int>, int> shortOfTheBound{{{40, 500, 25}, 490},    {{40, 1500, 35}, 1475},
                                                                   {{1000, 440, -15}, 445}, {{1000, 440, -25}, 450},
                                                                   {{440, 1000, 25}, 990},  {{800, 5500, 100}, 5500}};
    int sweepsSeen = 0;
    for (const SoundEffect& effect : rewardMelodies) {
        for (const PartGroup& group : effect.pass) {
            for (const EffectPart& part : group.parts) {
                const auto* sweep = std::get_if<Sweep>(&part);
                if (sweep == nullptr)
                    continue;
                log.clear();
                TonePlayer player{device, clock};
                player.sweep(sweep->from, sweep->to, sweep->step);
                const std::vector<Tone> tones = tonesOf(log);
                ASSERT_FALSE(tones.empty());
                const auto listed = shortOfTheBound.find({sweep->from.value, sweep->to.value, sweep->step.value});
                const int last = listed != shortOfTheBound.end() ? listed->second : sweep->to.value;
                EXPECT_EQ(tones.front().frequency, sweep->from) << effect.name;
                EXPECT_EQ(tones.back().frequency.value, last) << effect.name << " from " << sweep->from.value;
                ++sweepsSeen;
            }
        }
    }
    EXPECT_EQ(sweepsSeen, 21);
}

// A sweep tone lasts Nearest(f / 100) units, a half going to the even neighbour; tones of 50 Hz and
// below last 0 units and are still handed to the device.
struct SweepTone {
    std::size_t melody;
    Hertz frequency;
    std::int16_t duration;
};

void PrintTo(const SweepTone& t, std::ostream* out)
{
    *out << t.frequency.value << " Hz";
}

class SweepToneTest : public EffectsFixture, public ::testing::WithParamInterface<SweepTone> {};

TEST_P(SweepToneTest, LastsItsPitchOverAHundred)
{
    effects.play(melody(GetParam().melody));
    const std::vector<Tone> tones = tonesOf(log);
    const auto found =
        std::find_if(tones.begin(), tones.end(), [&](const Tone& t) { return t.frequency == GetParam().frequency; });
    ASSERT_NE(found, tones.end());
    EXPECT_EQ(found->duration, GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Durations, SweepToneTest,
                         ::testing::Values(SweepTone{2, 40_Hz, 0}, SweepTone{8, 50_Hz, 0}, SweepTone{2, 65_Hz, 1},
                                           SweepTone{4, 150_Hz, 2}, SweepTone{4, 250_Hz, 2}, SweepTone{4, 350_Hz, 4},
                                           SweepTone{3, 440_Hz, 4}, SweepTone{4, 450_Hz, 4}, SweepTone{2, 465_Hz, 5},
                                           SweepTone{1, 1475_Hz, 15}, SweepTone{9, 5500_Hz, 55}),
                         [](const auto& row) { return std::to_string(row.param.frequency.value) + "Hz"; });

// Effects of queued runs played one or more times in a row: every pass is one run in an opening of its
// own, as often as the effect has passes.
struct RepeatedRuns {
    const char* name;
    const SoundEffect* effect;
    int timesPlayed;
    std::vector<Tone> run;
    int runs;
    int units;
};

void PrintTo(const RepeatedRuns& r, std::ostream* out)
{
    *out << r.name;
}

class RepeatedRunsTest : public EffectsFixture, public ::testing::WithParamInterface<RepeatedRuns> {};

TEST_P(RepeatedRunsTest, PlaysEachRunInItsOwnOpening)
{
    const RepeatedRuns& row = GetParam();
    for (int i = 0; i < row.timesPlayed; ++i)
        effects.play(*row.effect);
    std::vector<Tone> expected;
    for (int i = 0; i < row.runs; ++i)
        expected.insert(expected.end(), row.run.begin(), row.run.end());

    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(unitsOf(tonesOf(log)), row.units);
    EXPECT_EQ(testing::shapeOf(log),
              repeated("E" + repeated(chimeOpening, row.runs / row.timesPlayed), row.timesPlayed));
}

const std::vector<Tone> buzzTones{{200_Hz, 150}, {100_Hz, 100}, {80_Hz, 90}};
const std::vector<Tone> chimeTones{{1500_Hz, 50}, {1000_Hz, 50}, {800_Hz, 40}};

INSTANTIATE_TEST_SUITE_P(Effects, RepeatedRunsTest,
                         ::testing::Values(RepeatedRuns{"buzzOnce", &wrongBuzzEffect, 1, buzzTones, 2, 680},
                                           // As the quiz plays it after a wrong pick: 1360 units in all.
                                           RepeatedRuns{"buzzTwice", &wrongBuzzEffect, 2, buzzTones, 4, 1360},
                                           RepeatedRuns{"chimeOnce", &melody(0), 1, chimeTones, 4, 560},
                                           RepeatedRuns{"chimeTwice", &melody(0), 2, chimeTones, 8, 1120}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EffectsFixture, WrongBuzzIsTheBuzzOfTheTable)
{
    effects.wrongBuzz();
    EXPECT_EQ(tonesOf(log), tonesInTable(wrongBuzzEffect));
}

TEST_F(EffectsFixture, Melody10DrawsThreePitchesAfterAReseedInEachPass)
{
    // R = 0 gives the lowest pitch, 150 Hz; R just below 1 the highest, 1499 Hz.
    script.append({0.0, 0.5, 0.9999999, 0.25, 0.75, 0.1, 0.0, 0.0, 0.0, 0.9999999, 0.9999999, 0.9999999});
    effects.play(melody(10));

    const std::vector<Tone> expected{{150_Hz, 100},  {825_Hz, 100},  {1499_Hz, 150}, {800_Hz, 250},
                                     {487_Hz, 100},  {1162_Hz, 100}, {285_Hz, 150},  {800_Hz, 250},
                                     {150_Hz, 100},  {150_Hz, 100},  {150_Hz, 150},  {800_Hz, 250},
                                     {1499_Hz, 100}, {1499_Hz, 100}, {1499_Hz, 150}, {800_Hz, 250}};
    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(unitsOf(expected), 2400);
    EXPECT_EQ(testing::shapeOf(log), "E" + repeated("RDDDOVVVVSWC", 4));
    EXPECT_EQ(script.drawsLeft(), 0u);
}

// A tone list plays its tones one at a time in the pass's opening; a drawn pitch is drawn before the
// device is opened, afresh in every pass.
TEST_F(EffectsFixture, ToneListsPlayEachToneOnItsOwn)
{
    static constexpr std::array<TableTone, 2> tones{{{{440_Hz}, 4}, {drawnPitch, 10}}};
    static constexpr std::array<EffectPart, 1> parts{ToneList{tones}};
    static constexpr std::array<PartGroup, 1> pass{{{1, parts}}};
    const SoundEffect effect{"toneList", 2, Reseed::EachPass, pass};
    script.append({0.0, 0.9999999});
    effects.play(effect);

    EXPECT_EQ(tonesOf(log), (std::vector<Tone>{{440_Hz, 4}, {150_Hz, 10}, {440_Hz, 4}, {1499_Hz, 10}}));
    EXPECT_EQ(testing::shapeOf(log), "ERDOTCRDOTC");
}

// One pass of melody11 as scripted: the eight draws (a, m, b and the step for the rising sweep, then
// the same for the falling one) and the two sweeps they must give.
struct DrawnSweepResult {
    std::int32_t first;
    std::int32_t last;
    std::int32_t step;
    int count;
};

struct Melody11Pass {
    const char* name;
    std::vector<double> draws;
    DrawnSweepResult up;
    DrawnSweepResult down;
};

void PrintTo(const Melody11Pass& p, std::ostream* out)
{
    *out << p.name;
}

// The tones of a sweep given by its first and last tone, its step and its length.
std::vector<Tone> tonesOfSweep(const DrawnSweepResult& s)
{
    EXPECT_EQ(s.first + (s.count - 1) * s.step, s.last) << "inconsistent row";
    return sweepTones(Hertz{s.first}, Hertz{s.last}, Hertz{s.step});
}

class Melody11Test : public EffectsFixture, public ::testing::WithParamInterface<Melody11Pass> {};

TEST_P(Melody11Test, SweepsUpAndDownBetweenDrawnBounds)
{
    for (int pass = 0; pass < 4; ++pass)
        script.append(GetParam().draws);
    effects.play(melody(11));

    std::vector<Tone> expected;
    for (int pass = 0; pass < 4; ++pass) {
        for (const DrawnSweepResult& sweep : {GetParam().up, GetParam().down}) {
            const std::vector<Tone> tones = tonesOfSweep(sweep);
            expected.insert(expected.end(), tones.begin(), tones.end());
        }
    }
    EXPECT_EQ(tonesOf(log), expected);
    EXPECT_EQ(testing::shapeOf(log), "ER" + repeated("DDDODTDDDODTC", 4));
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

// The melodies with draws, played many times with the real random source.
class RandomMelodyTest : public ::testing::Test {
protected:
    // The tones of each opening of the device, in order; a second open inside an opening starts a
    // new one too, as melody11 opens the device again for its falling sweep.
    std::vector<std::vector<Tone>> tonesPerOpen() const
    {
        std::vector<std::vector<Tone>> played;
        for (const SoundEvent& event : log) {
            if (event.kind == SoundEvent::Kind::Open)
                played.emplace_back();
            else if (event.kind == SoundEvent::Kind::Voice)
                played.back().push_back(
                    {Hertz{static_cast<std::int32_t>(event.frequency.fixedPoint >> 16)}, event.duration});
        }
        return played;
    }

    int reseeds() const
    {
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [](const SoundEvent& e) { return e.kind == SoundEvent::Kind::Reseed; }));
    }

    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    ClockSeededRandom source;
    testing::TracingRandom random{source, log};
    SoundEffects effects{device, random, clock};
};

TEST_F(RandomMelodyTest, Melody10PitchesStayWithin150To1499Hz)
{
    for (int i = 0; i < 500; ++i)
        effects.play(melody(10));

    EXPECT_EQ(reseeds(), 500 * 4);
    const std::vector<std::vector<Tone>> runs = tonesPerOpen();
    ASSERT_EQ(runs.size(), 500u * 4);
    int lowest = 6000;
    int highest = 0;
    for (const std::vector<Tone>& run : runs) {
        ASSERT_EQ(run.size(), 4u);
        EXPECT_EQ(run.back(), (Tone{800_Hz, 250}));
        for (std::size_t i = 0; i < 3; ++i) {
            lowest = std::min(lowest, run[i].frequency.value);
            highest = std::max(highest, run[i].frequency.value);
        }
    }
    EXPECT_GE(lowest, 150);
    EXPECT_LE(highest, 1499);
}

TEST_F(RandomMelodyTest, Melody11StaysWithinItsRanges)
{
    for (int i = 0; i < 300; ++i)
        effects.play(melody(11));

    EXPECT_EQ(reseeds(), 300);
    // The tones of each sweep lie between two openings of the device (or an opening and a close).
    const std::vector<std::vector<Tone>> played = tonesPerOpen();
    ASSERT_EQ(played.size(), 300u * 8);
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("sweep " + std::to_string(i));
        const std::vector<Tone>& tones = played[i];
        ASSERT_GE(tones.size(), 5u);
        EXPECT_LE(tones.size(), 63u);
        const int first = tones.front().frequency.value;
        const int last = tones.back().frequency.value;
        const int step = tones[1].frequency.value - first;
        for (std::size_t t = 1; t < tones.size(); ++t)
            ASSERT_EQ(tones[t].frequency.value - tones[t - 1].frequency.value, step) << "tone " << t;
        if (i % 2 == 0) {
            // From a (10 to 160 Hz) up to b, at least 100 Hz higher and at most 4160 Hz.
            EXPECT_GE(first, 10);
            EXPECT_LE(first, 160);
            EXPECT_GE(step, 2);
            EXPECT_LE(last, 4160);
            EXPECT_GE(last + step, first + 100);
        } else {
            // From b down to a.
            EXPECT_GE(first, 110);
            EXPECT_LE(first, 4160);
            EXPECT_LE(step, -2);
            EXPECT_GE(last, 10);
            EXPECT_LT(last + step, 160);
        }
    }
}

// A device that never reports its queue as played, or plays at half speed: every opening of the
// device (from open to close) waits at most its queued units plus one margin in all, however many
// tones it holds, and the effect still hands over all its tones. The clock moves 1 ms a reading.
struct SlowEffect {
    const SoundEffect* effect;
    std::vector<double> draws;
};

void PrintTo(const SlowEffect& e, std::ostream* out)
{
    *out << e.effect->name;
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
    const SlowEffect& effect = std::get<0>(GetParam());
    const Slowness slowness = std::get<1>(GetParam());
    SoundLog prompt;
    {
        testing::RecordingSoundDevice device{prompt};
        testing::FakeSteadyClock clock;
        ScriptedRandom random{effect.draws};
        SoundEffects effects{device, random, clock};
        effects.play(*effect.effect);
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
    effects.play(*effect.effect);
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
    EXPECT_LE(
        std::count_if(log.begin(), log.end(), [](const SoundEvent& e) { return e.kind == SoundEvent::Kind::Wait; }),
        allowed.count());
}

INSTANTIATE_TEST_SUITE_P(Effects, SlowDeviceTest,
                         ::testing::Combine(::testing::Values(SlowEffect{&melody(8), {}}, SlowEffect{&melody(1), {}},
                                                              SlowEffect{&melody(5), {}},
                                                              SlowEffect{&wrongBuzzEffect, {}},
                                                              SlowEffect{&melody(0), {}},
                                                              SlowEffect{&melody(10), std::vector<double>(12, 0.5)},
                                                              SlowEffect{&melody(11), std::vector<double>(32, 0.0)}),
                                            ::testing::Values(Slowness::Stuck, Slowness::HalfSpeed)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).effect->name) +
                                    (std::get<1>(row.param) == Slowness::Stuck ? "_stuck" : "_halfSpeed");
                         });

// x = Nearest(R * 35) picks the melody; every row names the R drawn and the melody it must play.
struct RewardPick {
    double r;
    std::size_t melody;
};

void PrintTo(const RewardPick& p, std::ostream* out)
{
    *out << "R = " << p.r << " -> " << rewardMelodies[p.melody].name;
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
        effects.play(melody(GetParam().melody));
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
                         ::testing::Values(RewardPick{0.0, 0}, RewardPick{0.45 / 35, 0}, RewardPick{0.55 / 35, 1},
                                           RewardPick{2.0 / 35, 2}, RewardPick{3.0 / 35, 3}, RewardPick{4.0 / 35, 4},
                                           RewardPick{5.0 / 35, 5}, RewardPick{6.0 / 35, 6}, RewardPick{7.0 / 35, 7},
                                           RewardPick{8.0 / 35, 8}, RewardPick{9.45 / 35, 9}, RewardPick{9.55 / 35, 10},
                                           RewardPick{10.0 / 35, 10}, RewardPick{25.0 / 35, 10},
                                           RewardPick{25.45 / 35, 10}, RewardPick{25.55 / 35, 11},
                                           RewardPick{26.0 / 35, 11}, RewardPick{35.0 / 35 - 1e-9, 11}));

} // namespace
} // namespace quorbel
