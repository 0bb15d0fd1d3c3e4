// The SDL sound device against real sound servers that each test starts for itself: PulseAudio, and PipeWire
// with pipewire-pulse (reached through SDL's pipewire driver, and through its pulseaudio driver), each with a null
// sink that is idle, suspended, removed and replaced, and a server that stops answering. The effects are played by
// the sound probe, a program of their own, as the quiz would play them; what the sink played is recorded from its
// monitor.
#include "ChildProcess.h"
#include "PipeWireServer.h"
#include "PulseServer.h"
#include "SampleAnalysis.h"
#include "TemporaryFolder.h"

#include "sound/SdlSoundDevice.h"

#include "EffectReport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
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
using testing::PipeWireServer;
using testing::PulseServer;
using testing::reportOf;
using testing::SinkRecording;

constexpr int rate = 48000;
constexpr long long buzzMs = 680;
constexpr long long melody00Ms = 560;
constexpr long long melody01Ms = 3864;
// What a loaded machine may add to any bound.
constexpr long long slackMs = 1500;
// The longest an effect may take beyond its nominal length: waiting for an output being opened, and for one that
// wakes up.
constexpr long long effectAllowanceMs =
    SdlSoundDevice::readyWait.count() + SdlSoundDevice::wakeAllowance.count() + SdlSoundDevice::drainMargin.count();
// The longest the device's end waits for the sound thread: a look at whether the output still plays, the thread's
// work under way, and closing the output and stopping SDL's audio. A server that does not answer is not waited for.
constexpr long long endWaitMs =
    SdlSoundDevice::stallLimit.count() + SdlAudioThread::promptWork.count() + SdlAudioThread::finishWait.count();

// --- The servers -------------------------------------------------------------------------------------------------

// How SDL reaches the sound server.
enum class ServerSetup { PulseAudio, PipeWire, PipeWireThroughPulse };

// The process a test freezes: the server itself (pulseaudio, pipewire), or pipewire-pulse, which a program reaches
// PipeWire through with SDL's pulseaudio driver.
enum class Frozen { Server, PulseProtocol };

std::string nameOf(ServerSetup setup)
{
    switch (setup) {
    case ServerSetup::PulseAudio:
        return "PulseAudio";
    case ServerSetup::PipeWire:
        return "PipeWire";
    case ServerSetup::PipeWireThroughPulse:
        return "PipeWireThroughPulse";
    }
    return "";
}

// The server of one test, in the set-up it names.
class SoundServer {
public:
    explicit SoundServer(ServerSetup setup, PipeWireServer::Manager manager = PipeWireServer::Manager::WirePlumber)
        : setup_(setup)
    {
        if (setup == ServerSetup::PulseAudio) {
            if (PulseServer::installed())
                pulse_ = std::make_unique<PulseServer>();
        } else if (PipeWireServer::installed()) {
            pipewire_ = std::make_unique<PipeWireServer>(manager);
        }
    }

    bool installed() const { return pulse_ || pipewire_; }
    bool isReady() const { return pulse_ ? pulse_->isReady() : pipewire_ && pipewire_->isReady(); }
    std::filesystem::path folder() const { return pulse_ ? pulse_->folder() : pipewire_->folder(); }
    bool isPipeWire() const { return setup_ != ServerSetup::PulseAudio; }
    std::string failure() const
    {
        return pulse_ ? "see " + pulse_->folder().string() : pipewire_ ? pipewire_->failure() : "not installed";
    }

    ChildProcess::Environment clientEnvironment() const
    {
        return pulse_ ? pulse_->clientEnvironment()
                      : pipewire_->clientEnvironment(setup_ == ServerSetup::PipeWireThroughPulse);
    }

    // The environment of pactl and parec on the server.
    ChildProcess::Environment pulseClientEnvironment() const
    {
        return pulse_ ? pulse_->pulseClientEnvironment() : pipewire_->pulseClientEnvironment();
    }

    int pactl(const std::string& arguments, std::string* output = nullptr) const
    {
        return testing::pactlAs(pulseClientEnvironment(), arguments, output);
    }

    void freeze(Frozen which) const
    {
        if (pulse_)
            pulse_->freeze();
        else
            pipewire_->freeze(processOf(which));
    }

    void thaw(Frozen which) const
    {
        if (pulse_)
            pulse_->thaw();
        else
            pipewire_->thaw(processOf(which));
    }

private:
    static PipeWireServer::Process processOf(Frozen which)
    {
        return which == Frozen::Server ? PipeWireServer::Process::PipeWire : PipeWireServer::Process::PipeWirePulse;
    }

    ServerSetup setup_;
    std::unique_ptr<PulseServer> pulse_;
    std::unique_ptr<PipeWireServer> pipewire_;
};

// --- What the sink played ------------------------------------------------------------------------------------------

// What a recording holds: how long it sounds in all, and whether anything but the buzz's three pitches sounded. A
// sink that runs dry for a moment on a busy machine inserts silence, and a new output on a busy machine may lose up
// to a buffer (21 ms) as its sink starts, so the length is allowed that much.
struct Heard {
    double soundMs = 0;
    bool onlyBuzzPitches = true;
    // Where each stretch of sound began and how long it lasted, in ms, and the tones in it.
    std::string stretches;
};

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << h.soundMs << " ms of sound" << (h.onlyBuzzPitches ? "" : ", not only the buzz's pitches") << ":"
               << h.stretches;
}

Heard heardIn(const std::vector<std::int16_t>& samples)
{
    Heard heard;
    for (const testing::SoundStretch& stretch : testing::soundStretches(samples, rate / 1000)) {
        const double ms = static_cast<double>(stretch.end - stretch.begin) * 1000.0 / rate;
        heard.soundMs += ms;
        std::ostringstream text;
        text << " [at " << static_cast<double>(stretch.begin) * 1000.0 / rate << " for " << ms << ":";
        for (const testing::MeasuredTone& tone : testing::measureTones(samples, stretch, rate, 0.01)) {
            text << ' ' << tone.frequency << " Hz " << tone.length << " ms";
            const bool buzzPitch = std::abs(tone.frequency - 200) <= 2 || std::abs(tone.frequency - 100) <= 1 ||
                                   std::abs(tone.frequency - 80) <= 0.8;
            heard.onlyBuzzPitches = heard.onlyBuzzPitches && (buzzPitch || tone.length < 2.0);
        }
        heard.stretches += text.str() + "]";
    }
    return heard;
}

// The recording holds `buzzes` whole buzzes and nothing else.
void expectBuzzes(const Heard& heard, int buzzes)
{
    EXPECT_NEAR(heard.soundMs, buzzes * static_cast<double>(buzzMs), 25.0 * buzzes) << heard;
    EXPECT_TRUE(heard.onlyBuzzPitches) << heard;
}

bool isWholeBuzz(const Heard& heard)
{
    return std::abs(heard.soundMs - static_cast<double>(buzzMs)) <= 25.0 && heard.onlyBuzzPitches;
}

// The stacks of a program's threads, for a failure message: where it was held.
std::string backtraceOf(pid_t pid)
{
    const std::string command = "gdb -p " + std::to_string(pid) +
                                " -batch -nx -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)'";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[512];
        while (std::fgets(chunk, sizeof chunk, pipe) != nullptr)
            text += chunk;
        pclose(pipe);
    }
    return text;
}

// --- The fixture ---------------------------------------------------------------------------------------------------

class SoundServerTest : public ::testing::Test {
protected:
    explicit SoundServerTest(ServerSetup setup, PipeWireServer::Manager manager = PipeWireServer::Manager::WirePlumber)
        : server(setup, manager)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.installed())
            << "the sound server tests need pulseaudio, pulseaudio-utils, pipewire, pipewire-pulse, wireplumber and "
               "dbus-daemon (scripts/install-deps.sh)";
        ASSERT_TRUE(server.isReady()) << "the sound server did not start: " << server.failure();
    }

    // The probe, once it has made its device: that must never wait for the server. Unless told not to, this waits
    // until the device has opened its output, which a busy machine may take longer to do than an effect waits for
    // it.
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

    // Plays an effect: it must end within its nominal length and the device's allowance.
    EffectReport play(const std::string& command, long long nominalMs)
    {
        probe->send(command);
        const auto longest = std::chrono::milliseconds(nominalMs + effectAllowanceMs + slackMs);
        const std::optional<std::string> line = probe->readLine(longest + 10s);
        if (!line)
            ADD_FAILURE() << command << " did not end; the probe's threads:\n" << backtraceOf(probe->pid());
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

    // Ends the probe: its device and the program must end promptly, whatever the server does.
    void quitProbe()
    {
        const auto start = std::chrono::steady_clock::now();
        const auto bound = std::chrono::milliseconds(endWaitMs + slackMs);
        probe->send("quit");
        const std::optional<std::string> ended = probe->readLine(bound);
        if (ended != "ended")
            ADD_FAILURE() << "the device did not end; the probe's threads:\n" << backtraceOf(probe->pid());
        const std::optional<int> status = probe->waitForExit(bound);
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        EXPECT_LE(std::chrono::steady_clock::now() - start, bound);
    }

    // Records a sink from now on; what an effect that just ended left in the sink has played by then.
    std::unique_ptr<SinkRecording> record(const std::string& sink)
    {
        std::this_thread::sleep_for(300ms);
        auto recording =
            std::make_unique<SinkRecording>(server.pulseClientEnvironment(), sink, folder / (sink + ".raw"));
        EXPECT_TRUE(recording->waitUntilRecording(std::chrono::milliseconds(5000)));
        return recording;
    }

    void suspendSink(bool suspended)
    {
        ASSERT_EQ(server.pactl(std::string("suspend-sink nullsink ") + (suspended ? "1" : "0")), 0);
    }

    testing::TemporaryFolder folder;
    SoundServer server;
    std::unique_ptr<ChildProcess> probe;
};

// A test run on each set-up.
class EachSetupTest : public SoundServerTest, public ::testing::WithParamInterface<ServerSetup> {
protected:
    EachSetupTest() : SoundServerTest(GetParam()) {}
};

constexpr ServerSetup allSetups[] = {ServerSetup::PulseAudio, ServerSetup::PipeWire, ServerSetup::PipeWireThroughPulse};

std::string setupName(const ::testing::TestParamInfo<ServerSetup>& row)
{
    return nameOf(row.param);
}

// --- The tests -----------------------------------------------------------------------------------------------------

// The first effect meets a sink that has not taken anything from the new output yet (a PulseAudio null sink takes a
// new stream only at the end of the block it is rendering: up to 50 ms, or up to 2 s for one that rewinds): it waits
// for it to wake, and the whole buzz plays.
class IdleSinkTest : public EachSetupTest {};

TEST_P(IdleSinkTest, PlaysTheWholeBuzz)
{
    const auto recording = record("nullsink");
    startProbe();
    const EffectReport buzz = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(buzz.samplesQueued, rate * buzzMs / 1000) << buzz;
    EXPECT_EQ(buzz.givenUp, 0) << buzz;
    expectBuzzes(heardIn(recording->stop()), 1);
}

INSTANTIATE_TEST_SUITE_P(Setups, IdleSinkTest, ::testing::ValuesIn(allSetups), setupName);

// The output is closed once it has been idle for a few seconds (so that the server's sink may suspend); the effect
// after that opens another, which the server plays in full.
class AfterAnIdleTimeTest : public EachSetupTest {};

TEST_P(AfterAnIdleTimeTest, AnEffectOnANewOutputIsHeardInFull)
{
    startProbe();
    play("buzz", buzzMs);
    std::this_thread::sleep_for(SdlAudioThread::idleClose + 1s);
    const auto recording = record("nullsink");
    const EffectReport buzz = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(buzz.attempts, 2) << "the idle output was not closed: " << buzz;
    EXPECT_EQ(buzz.givenUp, 0) << buzz;
    EXPECT_EQ(buzz.samplesQueued, 2 * rate * buzzMs / 1000) << buzz;
    expectBuzzes(heardIn(recording->stop()), 1);
}

INSTANTIATE_TEST_SUITE_P(Setups, AfterAnIdleTimeTest, ::testing::ValuesIn(allSetups), setupName);

// Once the idle output is closed, nothing keeps the server's sink awake: it suspends, as a desktop's does a few
// seconds after its last stream ended (PulseAudio here after 1 s, WirePlumber after 5 s). The next effect's new
// output meets the suspended sink, wakes it and plays all of its samples; the effect after it is heard in full.
class SinkSuspendedWhileIdleTest : public EachSetupTest {
protected:
    // The state pactl gives the null sink (RUNNING, IDLE, SUSPENDED).
    std::string sinkState() const
    {
        std::string sinks;
        server.pactl("list short sinks", &sinks);
        std::istringstream lines{sinks};
        for (std::string line; std::getline(lines, line);) {
            std::istringstream columns{line};
            std::string index, name, state;
            columns >> index >> name;
            if (name != "nullsink")
                continue;
            for (std::string column; columns >> column;)
                state = column;
            return state;
        }
        return "missing";
    }
};

TEST_P(SinkSuspendedWhileIdleTest, TheNextEffectWakesItAndPlaysInFull)
{
    if (!server.isPipeWire()) {
        ASSERT_EQ(server.pactl("load-module module-suspend-on-idle timeout=1"), 0);
    }
    startProbe();
    play("buzz", buzzMs);
    const auto deadline = std::chrono::steady_clock::now() + SdlAudioThread::idleClose + 5s + 5s;
    while (sinkState() != "SUSPENDED" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    ASSERT_EQ(sinkState(), "SUSPENDED") << "the program kept the sink awake";
    const EffectReport woken = play("buzz", buzzMs);
    const auto recording = record("nullsink");
    const EffectReport after = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(woken.attempts, 2) << "the idle output was not closed: " << woken;
    EXPECT_EQ(woken.available, 1) << woken;
    EXPECT_EQ(woken.givenUp, 0) << woken;
    EXPECT_EQ(woken.samplesQueued, 2 * rate * buzzMs / 1000) << woken;
    EXPECT_EQ(after.givenUp, 0) << after;
    expectBuzzes(heardIn(recording->stop()), 1);
}

INSTANTIATE_TEST_SUITE_P(Setups, SinkSuspendedWhileIdleTest, ::testing::ValuesIn(allSetups), setupName);

// A sink suspended while the program runs, and resumed while an effect waits for it: the effect plays in full once
// the sink is back, and so do the effects after it. (PipeWire ends a monitor's recording when its sink is suspended:
// there only what plays after the resumption is recorded.)
struct Resumption {
    ServerSetup setup;
    int afterMs;
};

void PrintTo(const Resumption& r, std::ostream* out)
{
    *out << nameOf(r.setup) << " " << r.afterMs << " ms";
}

class SuspendedSinkTest : public SoundServerTest, public ::testing::WithParamInterface<Resumption> {
protected:
    SuspendedSinkTest() : SoundServerTest(GetParam().setup) {}
};

TEST_P(SuspendedSinkTest, PlaysTheEffectOnceTheSinkIsResumed)
{
    const bool recordedThrough = !server.isPipeWire();
    startProbe();
    play("buzz", buzzMs); // the output is awake
    std::unique_ptr<SinkRecording> recording;
    if (recordedThrough)
        recording = record("nullsink");
    suspendSink(true);
    probe->send("buzz");
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().afterMs));
    suspendSink(false);
    const EffectReport resumed = reportOf(probe->readLine(std::chrono::milliseconds(buzzMs + 10000)));
    if (!recordedThrough)
        recording = record("nullsink");
    const EffectReport after = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(resumed.givenUp, 0) << resumed;
    EXPECT_EQ(resumed.samplesQueued, 2 * rate * buzzMs / 1000) << resumed;
    EXPECT_LE(resumed.milliseconds, GetParam().afterMs + buzzMs + slackMs) << resumed;
    EXPECT_EQ(after.samplesQueued, 3 * rate * buzzMs / 1000) << after;
    EXPECT_EQ(after.givenUp, 0) << after;
    expectBuzzes(heardIn(recording->stop()), recordedThrough ? 2 : 1);
}

std::vector<Resumption> resumptions()
{
    std::vector<Resumption> rows;
    for (const ServerSetup setup : allSetups) {
        for (const int ms : {150, 500, 1500})
            rows.push_back({setup, ms});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ResumedAfter, SuspendedSinkTest, ::testing::ValuesIn(resumptions()), [](const auto& row) {
    return nameOf(row.param.setup) + "_" + std::to_string(row.param.afterMs) + "ms";
});

// A server frozen (SIGSTOP) before, or while, an effect plays: pulseaudio; pipewire, whichever way SDL reaches it;
// and pipewire-pulse, through which SDL's pulseaudio driver reaches PipeWire.
struct FrozenProcess {
    const char* name;
    ServerSetup setup;
    Frozen frozen;
};

void PrintTo(const FrozenProcess& f, std::ostream* out)
{
    *out << f.name;
}

constexpr FrozenProcess frozenProcesses[] = {
    {"pulseaudio", ServerSetup::PulseAudio, Frozen::Server},
    {"pipewire", ServerSetup::PipeWire, Frozen::Server},
    {"pipewireUnderPipewirePulse", ServerSetup::PipeWireThroughPulse, Frozen::Server},
    {"pipewirePulse", ServerSetup::PipeWireThroughPulse, Frozen::PulseProtocol},
};

// A server that stops answering before the program starts: the program starts, every effect gives up after a short
// wait and plays silently, and the program ends promptly.
class FrozenAtStartTest : public SoundServerTest, public ::testing::WithParamInterface<FrozenProcess> {
protected:
    FrozenAtStartTest() : SoundServerTest(GetParam().setup) {}
};

TEST_P(FrozenAtStartTest, HoldsNothing)
{
    server.freeze(GetParam().frozen);
    startProbe(false);
    for (const auto& [command, nominal] : {std::pair{"buzz", buzzMs}, {"melody 1", melody01Ms}, {"buzz", buzzMs}}) {
        const EffectReport silent = play(command, nominal);
        EXPECT_EQ(silent.samplesQueued, 0) << silent;
        EXPECT_LE(silent.milliseconds, SdlSoundDevice::readyWait.count() + slackMs) << command << ": " << silent;
    }
    quitProbe();
}

INSTANTIATE_TEST_SUITE_P(Processes, FrozenAtStartTest, ::testing::ValuesIn(frozenProcesses),
                         [](const auto& row) { return std::string(row.param.name); });

// A server that stops answering while the program runs, before an effect or during a melody: the effect gives the
// output up (it never wakes, or stops playing), the effects after it try again and play silently after a short
// wait, and the program ends promptly. Once the server answers again, a later effect is heard.
struct FrozenMoment {
    FrozenProcess process;
    const char* name;
    const char* command;
    long long nominalMs;
    long long frozenAfterMs; // after the command was sent; -1 before it
};

void PrintTo(const FrozenMoment& f, std::ostream* out)
{
    *out << f.process.name << " " << f.name;
}

class FrozenServerTest : public SoundServerTest, public ::testing::WithParamInterface<FrozenMoment> {
protected:
    FrozenServerTest() : SoundServerTest(GetParam().process.setup) {}
};

TEST_P(FrozenServerTest, HoldsNoEffectAndTheProgramEnds)
{
    const FrozenMoment& row = GetParam();
    const Frozen frozen = row.process.frozen;
    startProbe();
    const EffectReport awake = play("buzz", buzzMs);
    if (row.frozenAfterMs < 0)
        server.freeze(frozen);
    probe->send(row.command);
    if (row.frozenAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(row.frozenAfterMs));
        server.freeze(frozen);
    }
    const std::optional<std::string> frozenDone =
        probe->readLine(std::chrono::milliseconds(row.nominalMs + effectAllowanceMs + slackMs));
    ASSERT_TRUE(frozenDone.has_value()) << row.command << " was held by the frozen server";
    const EffectReport next = play("buzz", buzzMs);
    const EffectReport third = play("melody 0", melody00Ms);
    EXPECT_EQ(next.givenUp, 1) << next;
    EXPECT_EQ(third.samplesQueued, next.samplesQueued) << "a frozen server took samples";
    for (const EffectReport& silent : {next, third})
        EXPECT_LE(silent.milliseconds, SdlSoundDevice::readyWait.count() + slackMs) << silent;

    // Once the server answers again an output plays again; the effect on it is heard in full. (The first effects
    // after the thaw may meet an output still being opened, or one that a busy server lets run dry.)
    server.thaw(frozen);
    const EffectReport again = buzzUntilAvailable(10);
    EXPECT_EQ(again.available, 1) << "no effect was played once the server answered again: " << again;
    EXPECT_GT(again.samplesQueued, awake.samplesQueued) << again;
    // A server that was stopped catches up on its own work for a while once it runs again, and may let an output
    // run dry meanwhile (whole quanta of 5.3 ms missing from the recording, seen on two busy processors): of three
    // buzzes at the most, one must be heard whole.
    std::string heardBefore;
    for (int buzz = 1;; ++buzz) {
        const auto recording = record("nullsink");
        const EffectReport heard = play("buzz", buzzMs);
        EXPECT_EQ(heard.available, 1) << heard;
        const Heard recorded = heardIn(recording->stop());
        if (isWholeBuzz(recorded) || buzz == 3) {
            expectBuzzes(recorded, 1);
            if (!isWholeBuzz(recorded))
                ADD_FAILURE() << "no buzz heard whole; before the last:" << heardBefore;
            break;
        }
        std::ostringstream text;
        text << "\n  " << recorded;
        heardBefore += text.str();
    }

    server.freeze(frozen);
    quitProbe();
}

std::vector<FrozenMoment> frozenMoments()
{
    std::vector<FrozenMoment> rows;
    for (const FrozenProcess& process : frozenProcesses) {
        rows.push_back({process, "beforeAnEffect", "buzz", buzzMs, -1});
        rows.push_back({process, "duringAMelody", "melody 1", melody01Ms, 500});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Moments, FrozenServerTest, ::testing::ValuesIn(frozenMoments()),
                         [](const auto& row) { return std::string(row.param.process.name) + "_" + row.param.name; });

// The sink the program plays on is removed and another one becomes the default: the next effect is heard on the
// new sink, whether the server moved the program's output there or it had to be opened anew because for a moment
// there was no sink at all. (PulseAudio then ends the output; PipeWire moves it to a stand-in sink of its own.)
struct SinkChange {
    ServerSetup setup;
    const char* name;
    bool newSinkFirst;
};

void PrintTo(const SinkChange& c, std::ostream* out)
{
    *out << nameOf(c.setup) << " " << c.name;
}

class SinkChangeTest : public SoundServerTest, public ::testing::WithParamInterface<SinkChange> {
protected:
    SinkChangeTest() : SoundServerTest(GetParam().setup) {}
};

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
    const std::string loadSecond = "load-module " + testing::nullSinkModule("second");

    if (GetParam().newSinkFirst) {
        ASSERT_EQ(server.pactl(loadSecond), 0);
        ASSERT_EQ(server.pactl("set-default-sink second"), 0);
        ASSERT_EQ(server.pactl("unload-module " + nullSinkModule), 0);
    } else {
        ASSERT_EQ(server.pactl("unload-module " + nullSinkModule), 0);
        std::this_thread::sleep_for(300ms); // the program notices its output is gone
        const EffectReport nowhere = play("buzz", buzzMs);
        if (!server.isPipeWire()) {
            EXPECT_EQ(nowhere.available, 0) << nowhere;
        }
        ASSERT_EQ(server.pactl(loadSecond), 0);
        ASSERT_EQ(server.pactl("set-default-sink second"), 0);
    }
    const auto recording = record("second");
    const EffectReport next = play("buzz", buzzMs);
    quitProbe();

    EXPECT_EQ(next.available, 1) << next;
    expectBuzzes(heardIn(recording->stop()), 1);
}

std::vector<SinkChange> sinkChanges()
{
    std::vector<SinkChange> rows;
    for (const ServerSetup setup : allSetups) {
        rows.push_back({setup, "newSinkThenRemoval", true});
        rows.push_back({setup, "removalThenNewSink", false});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Changes, SinkChangeTest, ::testing::ValuesIn(sinkChanges()),
                         [](const auto& row) { return nameOf(row.param.setup) + "_" + row.param.name; });

// PipeWire without a session manager: nothing links a stream to a sink, and SDL's pipewire driver waits in its
// start-up for ever. The program starts, its effects end after a short wait, silently, and it ends promptly when
// asked to and when sent SIGTERM. Through pipewire-pulse the output opens but never plays: each effect gives it up
// after the wake allowance.
class WithoutSessionManagerTest : public SoundServerTest, public ::testing::WithParamInterface<ServerSetup> {
protected:
    WithoutSessionManagerTest() : SoundServerTest(GetParam(), PipeWireServer::Manager::None) {}

    void playSilently()
    {
        for (const auto& [command, nominal] : {std::pair{"buzz", buzzMs}, {"melody 1", melody01Ms}}) {
            const EffectReport silent = play(command, nominal);
            EXPECT_EQ(silent.available, 0) << command << ": " << silent;
            if (GetParam() == ServerSetup::PipeWire) {
                EXPECT_EQ(silent.samplesQueued, 0) << command << ": " << silent;
                EXPECT_LE(silent.milliseconds, SdlSoundDevice::readyWait.count() + slackMs)
                    << command << ": " << silent;
            }
        }
    }
};

TEST_P(WithoutSessionManagerTest, TheProgramAnswersAndEnds)
{
    startProbe(false);
    playSilently();
    quitProbe();
}

TEST_P(WithoutSessionManagerTest, SigtermEndsTheProgram)
{
    startProbe(false);
    playSilently();
    const auto start = std::chrono::steady_clock::now();
    probe->signal(SIGTERM);
    const std::optional<int> status = probe->waitForExit(std::chrono::milliseconds(slackMs));
    ASSERT_TRUE(status.has_value()) << "SIGTERM did not end the program; its threads:\n" << backtraceOf(probe->pid());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
    EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(slackMs));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WithoutSessionManagerTest,
                         ::testing::Values(ServerSetup::PipeWire, ServerSetup::PipeWireThroughPulse), setupName);

} // namespace
} // namespace quorbel
