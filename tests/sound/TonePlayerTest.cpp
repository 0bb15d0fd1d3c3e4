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
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using testing::SoundEvent;
using testing::SoundLog;

// A player on a recording device whose clock stands still unless a test makes it move.
class TonePlayerFixture : public ::testing::Test {
protected:
    long countOf(SoundEvent::Kind kind) const
    {
        return std::count_if(log.begin(), log.end(), [&](const SoundEvent& e) { return e.kind == kind; });
    }

    // A device whose queue never reports played, on a clock that moves 1 ms a reading; the test fails
    // instead of hanging if the player keeps asking.
    void useStuckDevice()
    {
        device.waitAnswer = [](int ask) {
            if (ask > 100000)
                throw std::runtime_error("the player never gives up");
            return 1;
        };
        clock.setStep(1ms);
    }

    std::vector<std::int32_t> pitchesPlayed() const
    {
        std::vector<std::int32_t> pitches;
        for (const SoundEvent& e : log) {
            if (e.kind == SoundEvent::Kind::Voice)
                pitches.push_back(static_cast<std::int32_t>(e.frequency.fixedPoint >> 16));
        }
        return pitches;
    }

    SoundLog log;
    testing::RecordingSoundDevice device{log};
    testing::FakeSteadyClock clock;
    TonePlayer player{device, clock};
};

struct HandedFrequency {
    Hertz hertz;
    std::uint32_t handed;
};

void PrintTo(const HandedFrequency& f, std::ostream* out)
{
    *out << f.hertz.value << " Hz";
}

class DeviceFrequencyTest : public TonePlayerFixture, public ::testing::WithParamInterface<HandedFrequency> {};

TEST_P(DeviceFrequencyTest, IsHertzTimes65536)
{
    player.playTone(GetParam().hertz, 7);

    ASSERT_EQ(testing::shapeOf(log), "T");
    EXPECT_EQ(log.front().voice, 1);
    EXPECT_EQ(log.front().frequency.fixedPoint, GetParam().handed);
    EXPECT_EQ(log.front().duration, 7);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, DeviceFrequencyTest,
                         ::testing::Values(HandedFrequency{1_Hz, 0x10000u}, HandedFrequency{40_Hz, 2621440u},
                                           HandedFrequency{440_Hz, 28835840u}, HandedFrequency{5999_Hz, 393150464u}),
                         [](const auto& row) { return std::to_string(row.param.hertz.value) + "Hz"; });

// The player asks again as long as the device says the queue is still playing.
class KeepsAskingTest : public TonePlayerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(KeepsAskingTest, UntilTheDeviceAnswersZero)
{
    const int notYet = GetParam();
    device.waitAnswer = [notYet](int ask) { return ask < notYet ? 3 : 0; };
    // Time stands still: only the device's answers end the wait.
    player.playTone(440_Hz, 4);

    EXPECT_EQ(countOf(SoundEvent::Kind::Wait), notYet + 1);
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

class GivesUpTest : public TonePlayerFixture, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(GivesUpTest, AfterTheQueuedLengthAndAMargin)
{
    useStuckDevice();
    GetParam().play(player);

    const long asks = countOf(SoundEvent::Kind::Wait);
    const long limit = GetParam().units + TonePlayer::waitMargin.count();
    EXPECT_GE(asks, limit - 1);
    EXPECT_LE(asks, limit + 1);
}

constexpr std::array<Tone, 3> buzz{{{200_Hz, 150}, {100_Hz, 100}, {80_Hz, 90}}};

INSTANTIATE_TEST_SUITE_P(StuckDevice, GivesUpTest,
                         ::testing::Values(StuckCase{"tone", [](TonePlayer& p) { p.playTone(440_Hz, 4); }, 4},
                                           StuckCase{"silentTone", [](TonePlayer& p) { p.playTone(40_Hz, 0); }, 0},
                                           StuckCase{"longTone", [](TonePlayer& p) { p.playTone(1000_Hz, 2000); },
                                                     2000},
                                           StuckCase{"run", [](TonePlayer& p) { p.playRun(buzz); }, 340}),
                         [](const auto& row) { return std::string(row.param.name); });

// The time allowance belongs to the whole opening, from openDevice to closeDevice: once a wait of
// the opening has run out of time, its later tones are still handed over but not waited for, and a
// second openDevice inside the opening does not start a new allowance. The next opening waits again.
TEST_F(TonePlayerFixture, StopsWaitingForTheRestOfAnOpeningOnceAWaitRanOutOfTime)
{
    useStuckDevice();
    const auto waitsSoFar = [&] { return countOf(SoundEvent::Kind::Wait); };

    player.openDevice();
    player.playTone(440_Hz, 4);
    const long firstTone = waitsSoFar();
    player.openDevice();
    player.playTone(1000_Hz, 10);
    player.sweep(40_Hz, 300_Hz, 2_Hz);
    player.closeDevice();
    const long firstOpening = waitsSoFar();
    player.openDevice();
    player.playTone(440_Hz, 4);
    player.closeDevice();

    const long limit = 4 + TonePlayer::waitMargin.count();
    EXPECT_GE(firstTone, limit - 1);
    EXPECT_LE(firstTone, limit + 1);
    EXPECT_EQ(firstOpening, firstTone) << "waited again after the opening had run out of time";
    EXPECT_EQ(countOf(SoundEvent::Kind::Voice), 1 + 1 + 131 + 1) << "every tone is still handed over";
    EXPECT_GE(waitsSoFar() - firstOpening, limit - 1) << "the next opening waits again";
    EXPECT_LE(waitsSoFar() - firstOpening, limit + 1);
}

TEST_F(TonePlayerFixture, PlaysARunAsOneBlockInItsOwnOpening)
{
    player.playRun(buzz);
    EXPECT_EQ(testing::shapeOf(log), "OVVVSWC");
}

TEST_F(TonePlayerFixture, SweepStopsAtTheToneThatWouldPassTheBound)
{
    player.sweep(1000_Hz, 440_Hz, -25_Hz);
    player.sweep(40_Hz, 41_Hz, 1_Hz);
    player.sweep(500_Hz, 600_Hz, 0_Hz); // a step of 0 would never end: nothing is played

    const std::vector<std::int32_t> pitches = pitchesPlayed();
    ASSERT_EQ(pitches.size(), 23u + 2u);
    EXPECT_EQ(pitches[0], 1000);
    EXPECT_EQ(pitches[22], 450);
    EXPECT_EQ(pitches[23], 40);
    EXPECT_EQ(pitches[24], 41);
    EXPECT_EQ(testing::shapeOf(log), "T");
}

} // namespace
} // namespace quorbel
