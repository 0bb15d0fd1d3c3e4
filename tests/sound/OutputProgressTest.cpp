// How the device judges an output from what it takes: waking up, playing, never woken, stalled.
#include "sound/OutputProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using State = OutputProgress::State;

constexpr std::uint32_t buffer = 2048; // bytes an output takes at a time
const OutputProgress::Limits limits{2500ms, 200ms, 3 * buffer};

// One look at the output: when (in ms after the pass was asked to play) and how much was still queued.
struct Look {
    int atMs;
    std::uint32_t queued;
    State expected;
};

struct Course {
    const char* name;
    std::uint32_t queuedAtStart;
    std::vector<Look> looks;
};

void PrintTo(const Course& c, std::ostream* out)
{
    *out << c.name;
}

class OutputCourseTest : public ::testing::TestWithParam<Course> {};

TEST_P(OutputCourseTest, IsJudgedLookByLook)
{
    const auto start = OutputProgress::Clock::time_point{} + 1h;
    OutputProgress progress{limits};
    progress.beginEffect();
    progress.beginPlaying(start, GetParam().queuedAtStart);
    for (const Look& look : GetParam().looks) {
        SCOPED_TRACE("at " + std::to_string(look.atMs) + " ms");
        EXPECT_EQ(progress.check(start + std::chrono::milliseconds(look.atMs), look.queued), look.expected);
    }
}

constexpr std::uint32_t full = 40 * buffer;

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputCourseTest,
    ::testing::Values(
        // Takes a buffer every 10 ms from the start.
        Course{"playsAtOnce",
               full,
               {{10, full - buffer, State::Waking},
                {30, full - 3 * buffer, State::Waking},
                {40, full - 4 * buffer, State::Playing},
                {230, full - 4 * buffer, State::Playing},
                {240, full - 4 * buffer, State::Stalled}}},
        // A suspended sink takes one buffer and then nothing until it is resumed after 1.5 s: waking, not
        // stalled, and playing once it has taken more.
        Course{"wakesAfterASecondAndAHalf",
               full,
               {{5, full - buffer, State::Waking},
                {300, full - buffer, State::Waking},
                {1500, full - buffer, State::Waking},
                {1520, full - 3 * buffer, State::Waking},
                {1530, full - 4 * buffer, State::Playing}}},
        // Never takes anything: given up once the wake allowance has passed, not before.
        Course{"neverWakes", full, {{2499, full, State::Waking}, {2500, full, State::NeverWoke}}},
        // Takes a buffer or two, as a driver does before it blocks, but never plays.
        Course{"takesABufferAndHangs",
               full,
               {{5, full - 2 * buffer, State::Waking},
                {2400, full - 2 * buffer, State::Waking},
                {2500, full - 2 * buffer, State::NeverWoke}}},
        // Plays, then stops (a server frozen mid-melody): stalled after the stall limit without taking.
        Course{"stopsAfterPlaying",
               full,
               {{50, full - 5 * buffer, State::Playing},
                {100, full - 10 * buffer, State::Playing},
                {299, full - 10 * buffer, State::Playing},
                {300, full - 10 * buffer, State::Stalled}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Samples queued while the output plays are not mistaken for samples it did not take.
TEST(OutputProgress, CountsWhatIsQueuedWhilePlaying)
{
    const auto start = OutputProgress::Clock::time_point{} + 1h;
    OutputProgress progress{limits};
    progress.beginEffect();
    progress.beginPlaying(start, 2 * buffer);
    progress.addQueued(4 * buffer);
    EXPECT_EQ(progress.check(start + 20ms, 6 * buffer), State::Waking) << "nothing taken yet";
    progress.addQueued(buffer);
    EXPECT_EQ(progress.check(start + 40ms, 3 * buffer), State::Playing) << "four buffers taken";
    EXPECT_TRUE(progress.hasWoken());
}

// An effect of several passes on an output that never wakes is held for one wake allowance in all, not one
// per pass: the allowance runs from the effect's first request to play.
TEST(OutputProgress, GivesAnEffectOfSeveralPassesOneWakeAllowance)
{
    const auto start = OutputProgress::Clock::time_point{} + 1h;
    OutputProgress progress{limits};
    progress.beginEffect();
    progress.beginPlaying(start, full);
    ASSERT_EQ(progress.check(start + 1s, full), State::Waking);
    const auto secondPass = start + 1500ms;
    progress.beginPlaying(secondPass, full);
    EXPECT_EQ(progress.check(start + 2499ms, full), State::Waking);
    EXPECT_EQ(progress.check(start + 2500ms, full), State::NeverWoke);
}

// The output that woke in one pass plays the next pass at once; the stall limit runs from the pass's
// start. A new effect waits for it to wake again.
TEST(OutputProgress, WakesOncePerEffect)
{
    const auto start = OutputProgress::Clock::time_point{} + 1h;
    OutputProgress progress{limits};
    progress.beginEffect();
    progress.beginPlaying(start, full);
    ASSERT_EQ(progress.check(start + 40ms, full - 4 * buffer), State::Playing);

    const auto secondPass = start + 5s;
    progress.beginPlaying(secondPass, full);
    EXPECT_EQ(progress.check(secondPass + 199ms, full), State::Playing);
    EXPECT_EQ(progress.check(secondPass + 200ms, full), State::Stalled);

    const auto nextEffect = start + 10s;
    progress.beginEffect();
    EXPECT_FALSE(progress.hasWoken());
    progress.beginPlaying(nextEffect, full);
    EXPECT_EQ(progress.check(nextEffect + 1s, full), State::Waking);
    EXPECT_EQ(progress.check(nextEffect + 2500ms, full), State::NeverWoke);
}

} // namespace
} // namespace quorbel
