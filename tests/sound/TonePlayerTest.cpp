// The tone player's side of the device: what it hands over and how long it waits.
#include "FakeSteadyClock.h"
#include "RecordingSoundDevice.h"
#include "SoundEvent.h"

#include "sound/TonePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using testing::SoundEvent;
using testing::SoundLog;

long countOf(const SoundLog& log, SoundEvent::Kind kind)
{
    return std::count_if(log.begin(), log.end(), [&](const SoundEvent& e) { return e.kind == kind; });
}

struct HandedFrequency {
    std::int32_t hertz;
    std::uint32_t handed;
};

void PrintTo(const HandedFrequency& f, std::ostream* out)
{
    *out << f.hertz << " Hz";
}

class DeviceFrequencyTest : public ::testing::TestWithParam<HandedFrequency> {};

TEST_P(DeviceFrequencyTest, IsHertzTimes65536)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    TonePlayer player{device, clock};
    player.playTone(GetParam().hertz, 7);

    ASSERT_EQ(testing::shapeOf(log), "T");
    EXPECT_EQ(log.front().voice, 1);
    EXPECT_EQ(log.front().frequency, GetParam().handed);
    EXPECT_EQ(log.front().duration, 7);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, DeviceFrequencyTest,
                         ::testing::Values(HandedFrequency{1, 0x10000u}, HandedFrequency{40, 2621440u},
                                           HandedFrequency{440, 28835840u}, HandedFrequency{5999, 393150464u}),
                         [](const auto& row) { return std::to_string(row.param.hertz) + "Hz"; });

// The player asks again as long as the device says the queue is still playing.
class KeepsAskingTest : public ::testing::TestWithParam<int> {};

TEST_P(KeepsAskingTest, UntilTheDeviceAnswersZero)
{
    const int notYet = GetParam();
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    device.waitAnswer = [notYet](int ask) { return ask < notYet ? 3 : 0; };
    testing::FakeSteadyClock clock; // time stands still: only the device's answers end the wait
    TonePlayer player{device, clock};
    player.playTone(440, 4);

    EXPECT_EQ(countOf(log, SoundEvent::Kind::Wait), notYet + 1);
    ASSERT_EQ(log.back().kind, SoundEvent::Kind::Wait);
    EXPECT_EQ(log.back().voice, 1) << "the wait asks for state 1, queue empty";
}

INSTANTIATE_TEST_SUITE_P(NotYetAnswers, KeepsAskingTest, ::testing::Values(0, 1, 7, 1000));

// A device that never reports its queue as played: the player gives up once the queue's own length
// and a margin have passed, counted here with a clock that moves 1 ms each time it is read.
struct StuckCase {
    const char* name;
    std::function<void(TonePlayer&)> play;
    int units;
};

void PrintTo(const StuckCase& c, std::ostream* out)
{
    *out << c.name;
}

// A device whose queue never reports played; the test fails instead of hanging if the player keeps asking.
void neverAnswersPlayed(testing::RecordingSoundDevice& device)
{
    device.waitAnswer = [](int ask) {
        if (ask > 100000)
            throw std::runtime_error("the player never gives up");
        return 1;
    };
}

class GivesUpTest : public ::testing::TestWithParam<StuckCase> {};

TEST_P(GivesUpTest, AfterTheQueuedLengthAndAMargin)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    neverAnswersPlayed(device);
    testing::FakeSteadyClock clock{1ms};
    TonePlayer player{device, clock};
    GetParam().play(player);

    const long asks = countOf(log, SoundEvent::Kind::Wait);
    const long limit = GetParam().units + TonePlayer::waitMargin.count();
    EXPECT_GE(asks, limit - 1);
    EXPECT_LE(asks, limit + 1);
}

constexpr std::array<Tone, 3> buzz{{{200, 150}, {100, 100}, {80, 90}}};

INSTANTIATE_TEST_SUITE_P(StuckDevice, GivesUpTest,
                         ::testing::Values(StuckCase{"tone", [](TonePlayer& p) { p.playTone(440, 4); }, 4},
                                           StuckCase{"silentTone", [](TonePlayer& p) { p.playTone(40, 0); }, 0},
                                           StuckCase{"longTone", [](TonePlayer& p) { p.playTone(1000, 2000); }, 2000},
                                           StuckCase{"run", [](TonePlayer& p) { p.playRun(buzz); }, 340}),
                         [](const auto& row) { return std::string(row.param.name); });

// The time allowance belongs to the whole opening, from openDevice to closeDevice: once a wait of
// the opening has run out of time, its later tones are still handed over but not waited for, and a
// second openDevice inside the opening does not start a new allowance. The next opening waits again.
TEST(TonePlayer, StopsWaitingForTheRestOfAnOpeningOnceAWaitRanOutOfTime)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    neverAnswersPlayed(device);
    testing::FakeSteadyClock clock{1ms};
    TonePlayer player{device, clock};
    const auto waitsSoFar = [&] { return countOf(log, SoundEvent::Kind::Wait); };

    player.openDevice();
    player.playTone(440, 4);
    const long firstTone = waitsSoFar();
    player.openDevice();
    player.playTone(1000, 10);
    player.sweep(40, 300, 2);
    player.closeDevice();
    const long firstOpening = waitsSoFar();
    player.openDevice();
    player.playTone(440, 4);
    player.closeDevice();

    const long limit = 4 + TonePlayer::waitMargin.count();
    EXPECT_GE(firstTone, limit - 1);
    EXPECT_LE(firstTone, limit + 1);
    EXPECT_EQ(firstOpening, firstTone) << "waited again after the opening had run out of time";
    EXPECT_EQ(countOf(log, SoundEvent::Kind::Voice), 1 + 1 + 131 + 1) << "every tone is still handed over";
    EXPECT_GE(waitsSoFar() - firstOpening, limit - 1) << "the next opening waits again";
    EXPECT_LE(waitsSoFar() - firstOpening, limit + 1);
}

TEST(TonePlayer, PlaysARunAsOneBlockInItsOwnOpening)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    TonePlayer player{device, clock};
    player.playRun(buzz);
    EXPECT_EQ(testing::shapeOf(log), "OVVVSWC");
}

TEST(TonePlayer, SweepStopsAtTheToneThatWouldPassTheBound)
{
    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    TonePlayer player{device, clock};
    player.sweep(1000, 440, -25);
    player.sweep(40, 41, 1);
    player.sweep(500, 600, 0); // a step of 0 would never end: nothing is played

    std::vector<std::int32_t> pitches;
    for (const SoundEvent& e : log) {
        if (e.kind == SoundEvent::Kind::Voice)
            pitches.push_back(static_cast<std::int32_t>(e.frequency >> 16));
    }
    ASSERT_EQ(pitches.size(), 23u + 2u);
    EXPECT_EQ(pitches[0], 1000);
    EXPECT_EQ(pitches[22], 450);
    EXPECT_EQ(pitches[23], 40);
    EXPECT_EQ(pitches[24], 41);
    EXPECT_EQ(testing::shapeOf(log), "T");
}

} // namespace
} // namespace quorbel
