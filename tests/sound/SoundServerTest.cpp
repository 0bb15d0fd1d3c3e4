// The SDL sound device against a real PulseAudio server that each test starts for itself: a null sink
// that is idle, suspended, removed and replaced, and a server that stops answering. The effects are
// played by the sound probe, a program of their own, as the quiz would play them; what the sink played
// is recorded from its monitor.
#include "ChildProcess.h"
#include "PulseServer.h"
#include "SampleAnalysis.h"
#include "TemporaryFolder.h"

#include "sound/SdlSoundDevice.h"

#include "EffectReport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::EffectReport;
using testing::PulseServer;
using testing::reportOf;
using testing::SinkRecording;

constexpr int rate = 48000;
constexpr long long buzzMs = 680;
constexpr long long melody01Ms = 3864;
// What a loaded machine may add to any bound.
constexpr long long slackMs = 1500;

// What the sound probe reports after an effect.

// What a recording holds: how long it sounds in all, and whether anything but the buzz's three pitches
// sounded. A sink that runs dry for a moment on a busy machine inserts silence, and a new output on a
// busy machine may lose up to a buffer (21 ms) as its sink starts, so the length is allowed that much.
struct Heard {
    double soundMs = 0;
    bool onlyBuzzPitches = true;
};

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << h.soundMs << " ms of sound" << (h.onlyBuzzPitches ? "" : ", not only the buzz's pitches");
}

Heard heardIn(const std::vector<std::int16_t>& samples)
{
    Heard heard;
    for (const testing::SoundStretch& stretch : testing::soundStretches(samples, rate / 1000)) {
        heard.soundMs += static_cast<double>(stretch.end - stretch.begin) * 1000.0 / rate;
        for (const testing::MeasuredTone& tone : testing::measureTones(samples, stretch, rate, 0.01)) {
            const bool buzzPitch = std::abs(tone.frequency - 200) <= 2 || std::abs(tone.frequency - 100) <= 1 ||
                                   std::abs(tone.frequency - 80) <= 0.8;
            heard.onlyBuzzPitches = heard.onlyBuzzPitches && (buzzPitch || tone.length < 2.0);
        }
    }
    return heard;
}

// The recording holds `buzzes` whole buzzes and nothing else.
void expectBuzzes(const Heard& heard, int buzzes)
{
    EXPECT_NEAR(heard.soundMs, buzzes * static_cast<double>(buzzMs), 25.0 * buzzes) << heard;
    EXPECT_TRUE(heard.onlyBuzzPitches) << heard;
}

class PulseAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PulseServer::installed())
            << "the PulseAudio tests need pulseaudio and pulseaudio-utils (scripts/install-deps.sh)";
        ASSERT_TRUE(server.isReady()) << "the PulseAudio server did not start; see " << server.folder();
    }

    // The probe, once it has made its device: that must never wait for the server. Unless told not to,
    // this waits until the device has opened its output, which a busy machine may take longer to do
    // than an effect waits for it.
    void startProbe(bool waitForOutput = true)
    {
        probe =
            std::make_unique<ChildProcess>(std::vector<std::string>{QUORBEL_SOUND_PROBE}, server.clientEnvironment());
        ASSERT_TRUE(probe->started());
        ASSERT_EQ(probe->readLine(std::chrono::milliseconds(2000 + slackMs)), "ready");
        if (waitForOutput) {
            probe->send("opened");
            ASSERT_EQ(probe->readLine(std::chrono::seconds(15)), "opened 1");
        }
    }

    EffectReport play(const std::string& command, long long nominalMs)
    {
        probe->send(command);
        const auto longest = std::chrono::milliseconds(nominalMs + effectAllowanceMs + slackMs);
        const std::optional<std::string> line = probe->readLine(longest + 10s);
        if (!line)
            ADD_FAILURE() << command << " did not end";
        const EffectReport report = reportOf(line);
        EXPECT_LE(report.milliseconds, longest.count()) << command << " held the program: " << report;
        return report;
    }

    // Plays the buzz until an output is in use again, at most `tries` times.
    EffectReport buzzUntilAvailable(int tries)
    {
        EffectReport report;
        for (int i = 0; i < tries && report.available != 1; ++i)
            report = play("buzz", buzzMs);
        return report;
    }

    // Ends the probe: its device and the program must end at once, whatever the server does.
    void quitProbe()
    {
        const auto start = std::chrono::steady_clock::now();
        probe->send("quit");
        EXPECT_EQ(probe->readLine(std::chrono::milliseconds(slackMs + 1000)), "ended");
        const std::optional<int> status = probe->waitForExit(std::chrono::milliseconds(slackMs + 1000));
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(slackMs));
    }

    // Records a sink from now on; what an effect that just ended left in the sink has played by then.
    std::unique_ptr<SinkRecording> record(const std::string& sink)
    {
        std::this_thread::sleep_for(300ms);
        auto recording = std::make_unique<SinkRecording>(server, sink, folder / (sink + ".raw"));
        EXPECT_TRUE(recording->waitUntilRecording(std::chrono::milliseconds(5000)));
        return recording;
    }

    void suspendSink(bool suspended)
    {
        ASSERT_EQ(server.pactl(std::string("suspend-sink nullsink ") + (suspended ? "1" : "0")), 0);
    }

    // The longest an effect may take beyond its nominal length: waiting for an output being opened,
    // and for one that wakes up.
    static constexpr long long effectAllowanceMs =
        SdlSoundDevice::readyWait.count() + SdlSoundDevice::wakeAllowance.count() + SdlSoundDevice::drainMargin.count();

    testing::TemporaryFolder folder;
    PulseServer server;
    std::unique_ptr<ChildProcess> probe;
};

// The first effect meets a sink that has not taken anything from the new output yet (a null sink
// takes up to 2 s): it waits for it to wake, and the whole buzz plays.
TEST_F(PulseAudioTest, AnIdleSinkPlaysTheWholeBuzz)
{
    const auto recording = record("nullsink");
    startProbe();
    const EffectReport buzz = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(buzz.samplesQueued, rate * buzzMs / 1000) << buzz;
    EXPECT_EQ(buzz.givenUp, 0) << buzz;
    expectBuzzes(heardIn(recording->stop()), 1);
}

// A sink suspended while the program runs, and resumed while an effect waits for it: the effect
// plays in full once the sink is back, and so do the effects after it.
class SuspendedSinkTest : public PulseAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(SuspendedSinkTest, PlaysTheEffectOnceTheSinkIsResumed)
{
    startProbe();
    play("buzz", buzzMs); // the output is awake
    const auto recording = record("nullsink");
    suspendSink(true);
    probe->send("buzz");
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
    suspendSink(false);
    const EffectReport resumed = reportOf(probe->readLine(std::chrono::milliseconds(buzzMs + 10000)));
    const EffectReport after = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(resumed.givenUp, 0) << resumed;
    EXPECT_LE(resumed.milliseconds, GetParam() + buzzMs + slackMs) << resumed;
    EXPECT_EQ(after.samplesQueued, 3 * 2 * rate * buzzMs / 2000) << after;
    expectBuzzes(heardIn(recording->stop()), 2);
}

INSTANTIATE_TEST_SUITE_P(ResumedAfter, SuspendedSinkTest, ::testing::Values(150, 500, 1500),
                         [](const auto& row) { return std::to_string(row.param) + "ms"; });

// A server that stops answering (SIGSTOP) before the program starts: the program starts, every
// effect gives up after a short wait and plays silently, and the program ends at once.
TEST_F(PulseAudioTest, AServerFrozenBeforeTheProgramStartsHoldsNothing)
{
    server.freeze();
    startProbe(false);
    for (const auto& [command, nominal] : {std::pair{"buzz", buzzMs}, {"melody 1", melody01Ms}, {"buzz", buzzMs}}) {
        const EffectReport silent = play(command, nominal);
        EXPECT_EQ(silent.samplesQueued, 0) << silent;
        EXPECT_LE(silent.milliseconds, SdlSoundDevice::readyWait.count() + slackMs) << command << ": " << silent;
    }
    quitProbe();
}

// A server that stops answering while the program runs, before an effect or during a melody: the
// effect gives the output up (it never wakes, or stops playing), the effects after it try again and
// play silently after a short wait, and the program ends at once. Once the server answers again, a
// later effect is heard.
struct FrozenServer {
    const char* name;
    const char* command;
    long long nominalMs;
    long long frozenAfterMs; // after the command was sent; -1 before it
};

void PrintTo(const FrozenServer& f, std::ostream* out)
{
    *out << f.name;
}

class FrozenServerTest : public PulseAudioTest, public ::testing::WithParamInterface<FrozenServer> {};

TEST_P(FrozenServerTest, HoldsNoEffectAndTheProgramEnds)
{
    const FrozenServer& row = GetParam();
    startProbe();
    const EffectReport awake = play("buzz", buzzMs);
    if (row.frozenAfterMs < 0)
        server.freeze();
    probe->send(row.command);
    if (row.frozenAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(row.frozenAfterMs));
        server.freeze();
    }
    const std::optional<std::string> frozenDone =
        probe->readLine(std::chrono::milliseconds(row.nominalMs + effectAllowanceMs + slackMs));
    ASSERT_TRUE(frozenDone.has_value()) << row.command << " was held by the frozen server";
    const EffectReport next = play("buzz", buzzMs);
    const EffectReport third = play("melody 0", 560);
    EXPECT_EQ(next.givenUp, 1) << next;
    EXPECT_EQ(third.samplesQueued, next.samplesQueued) << "a frozen server took samples";
    for (const EffectReport& silent : {next, third})
        EXPECT_LE(silent.milliseconds, SdlSoundDevice::readyWait.count() + slackMs) << silent;

    server.thaw();
    const auto recording = record("nullsink");
    const EffectReport heard = buzzUntilAvailable(10);
    EXPECT_EQ(heard.available, 1) << "no effect was heard once the server answered again: " << heard;
    EXPECT_GT(heard.samplesQueued, awake.samplesQueued) << heard;
    expectBuzzes(heardIn(recording->stop()), 1);

    server.freeze();
    quitProbe();
}

INSTANTIATE_TEST_SUITE_P(Moments, FrozenServerTest,
                         ::testing::Values(FrozenServer{"beforeAnEffect", "buzz", buzzMs, -1},
                                           FrozenServer{"duringAMelody", "melody 1", melody01Ms, 500}),
                         [](const auto& row) { return std::string(row.param.name); });

// The sink the program plays on is removed and another one becomes the default: the next effect is
// heard on the new sink, whether the server moved the program's output there or it had to be opened
// anew because for a moment there was no sink at all.
struct SinkChange {
    const char* name;
    bool newSinkFirst;
};

void PrintTo(const SinkChange& c, std::ostream* out)
{
    *out << c.name;
}

class SinkChangeTest : public PulseAudioTest, public ::testing::WithParamInterface<SinkChange> {};

TEST_P(SinkChangeTest, TheNextEffectIsHeardOnTheNewDefaultSink)
{
    startProbe();
    play("buzz", buzzMs);
    std::string modules;
    ASSERT_EQ(server.pactl("list short modules", &modules), 0);
    std::string nullSinkModule;
    std::istringstream lines{modules};
    for (std::string line; std::getline(lines, line);) {
        if (line.find("sink_name=nullsink") != std::string::npos)
            nullSinkModule = line.substr(0, line.find('\t'));
    }
    ASSERT_FALSE(nullSinkModule.empty()) << modules;
    const std::string loadSecond = "load-module module-null-sink sink_name=second rate=48000 channels=1 format=s16le";

    if (GetParam().newSinkFirst) {
        ASSERT_EQ(server.pactl(loadSecond), 0);
        ASSERT_EQ(server.pactl("set-default-sink second"), 0);
        ASSERT_EQ(server.pactl("unload-module " + nullSinkModule), 0);
    } else {
        ASSERT_EQ(server.pactl("unload-module " + nullSinkModule), 0);
        std::this_thread::sleep_for(300ms); // the program notices its output is gone
        const EffectReport nowhere = play("buzz", buzzMs);
        EXPECT_EQ(nowhere.available, 0) << nowhere;
        ASSERT_EQ(server.pactl(loadSecond), 0);
        ASSERT_EQ(server.pactl("set-default-sink second"), 0);
    }
    const auto recording = record("second");
    const EffectReport next = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(next.available, 1) << next;
    expectBuzzes(heardIn(recording->stop()), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, SinkChangeTest,
                         ::testing::Values(SinkChange{"newSinkThenRemoval", true},
                                           SinkChange{"removalThenNewSink", false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace quorbel
