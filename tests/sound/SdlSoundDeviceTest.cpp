// The SDL sound device on SDL's disk driver, which writes the samples to a file in real time, and on
// outputs that cannot be opened.
#include "ChildProcess.h"
#include "SampleAnalysis.h"
#include "TemporaryFolder.h"

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"

#include "EffectReport.h"
#include <SDL.h>
#include <fcntl.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quorbel {
namespace {

using testing::EffectReport;
using testing::MeasuredTone;
using testing::reportOf;

std::vector<std::int16_t> samplesIn(const std::filesystem::path& file)
{
    const std::string bytes = testing::contentOf(file);
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// Everything written to stdout or stderr (the stream given) while it lives.
class OutputCapture {
public:
    OutputCapture(std::FILE* stream, std::filesystem::path file)
        : stream_(stream), descriptor_(fileno(stream)), file_(std::move(file))
    {
        std::fflush(stream_);
        saved_ = dup(descriptor_);
        const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, descriptor_);
        close(fd);
    }
    ~OutputCapture() { restore(); }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    std::string text()
    {
        restore();
        return testing::contentOf(file_);
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stream_);
        dup2(saved_, descriptor_);
        close(saved_);
        saved_ = -1;
    }

    std::FILE* stream_;
    int descriptor_;
    std::filesystem::path file_;
    int saved_ = -1;
};

// Runs a helper program with the given arguments; its stdout comes back through *output.
pid_t spawnProbe(const std::vector<std::string>& arguments, int* output)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    *output = pipeEnds[0];
    return child;
}

// One line of a helper program's output.
std::string lineFrom(int output)
{
    std::string line;
    char c = 0;
    while (read(output, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// Waits until the device has opened its output in the background, which on a busy machine may take
// longer than an effect waits for it.
void waitForOutput(const SdlSoundDevice& device)
{
    for (int i = 0; i < 1000 && device.openAttempts() == 0; ++i)
        SDL_Delay(10);
    ASSERT_EQ(device.openAttempts(), 1);
}

class SdlDeviceTest : public ::testing::Test {
protected:
    SdlDeviceTest()
    {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY", "AUDIODEV"})
            unsetenv(name);
    }

    // Plays on SDL's disk driver in real time, into the file output.raw.
    std::filesystem::path useDiskDriver()
    {
        const auto file = folder / "output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        return file;
    }

    testing::TemporaryFolder folder;
    ClockSeededRandom random{1};
    SteadyClock clock;
};

void expectTones(const std::vector<MeasuredTone>& found, const std::vector<MeasuredTone>& expected,
                 double pitchTolerance, double lengthTolerance)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i));
        EXPECT_NEAR(found[i].frequency, expected[i].frequency, pitchTolerance * expected[i].frequency);
        EXPECT_NEAR(found[i].length, expected[i].length, lengthTolerance);
    }
}

struct BuzzOutput {
    const char* name;
    int timesPlayed;
};

void PrintTo(const BuzzOutput& o, std::ostream* out)
{
    *out << o.name;
}

class WrongBuzzOutputTest : public SdlDeviceTest, public ::testing::WithParamInterface<BuzzOutput> {};

// The largest sample, by size, in [from, to).
int peakBetween(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// A pass starts from silence and ends in it without a click: it fades in over its first 3 ms and out
// over its last 3 ms (its first and last millisecond stay below 40 % of its peak), and the first step
// up from the zero before it and the last step down to the zero after it are no larger than the
// steps inside its tones.
void expectQuietEdges(const std::vector<std::int16_t>& samples, const testing::SoundStretch& pass, int rate)
{
    ASSERT_GT(pass.end, pass.begin + 1);
    std::size_t last = pass.end - 1;
    while (last > pass.begin && samples[last] == 0)
        --last;
    const auto ms = static_cast<std::size_t>(rate / 1000);
    const int inside = testing::largestStep(samples, pass.begin + 5 * ms, last - 5 * ms);
    const int atStart = std::max(std::abs(static_cast<int>(samples[pass.begin])),
                                 std::abs(samples[pass.begin + 1] - samples[pass.begin]));
    const int atEnd = std::abs(static_cast<int>(samples[last]));
    EXPECT_LE(atStart, inside * 11 / 10 + 1) << "a click where the pass starts";
    EXPECT_LE(atEnd, inside * 11 / 10 + 1) << "a click where the pass ends";
    const int peak = peakBetween(samples, pass.begin, last + 1);
    EXPECT_LE(peakBetween(samples, pass.begin, pass.begin + ms), peak * 4 / 10) << "the pass starts with a step";
    EXPECT_LE(peakBetween(samples, last + 1 - ms, last + 1), peak * 4 / 10) << "the pass ends with a step";
}

TEST_P(WrongBuzzOutputTest, Sounds200Then100Then80HzForTheirLengthsAndNothingElse)
{
    const auto file = useDiskDriver();
    const int passesPlayed = 2 * GetParam().timesPlayed;
    int rate = 0;
    bool available = false;
    std::int64_t queued = 0;
    std::string printed;
    {
        // SDL's disk driver announces itself through SDL's log, which must stay silent.
        OutputCapture printedOut{stdout, folder / "stdout.txt"};
        OutputCapture printedErr{stderr, folder / "stderr.txt"};
        {
            SdlSoundDevice device;
            waitForOutput(device);
            SoundEffects effects{device, random, clock};
            for (int i = 0; i < GetParam().timesPlayed; ++i)
                effects.wrongBuzz();
            available = device.isAvailable();
            rate = device.sampleRate();
            queued = device.samplesQueued();
        }
        printed = printedOut.text() + printedErr.text();
    }
    ASSERT_TRUE(available);
    EXPECT_EQ(queued, passesPlayed * rate * 34 / 100);
    EXPECT_EQ(printed, "");
    const std::vector<std::int16_t> samples = samplesIn(file);

    // The output is kept open, so the next pass may follow the last one with no silence between them
    // (pausing, clearing and starting again all fell between two of SDL's pulls): cut them apart
    // after one pass's length.
    const auto passLength = static_cast<std::size_t>(rate * 34 / 100);
    const std::vector<testing::SoundStretch> passes = testing::splitPasses(
        samples, testing::soundStretches(samples, static_cast<std::size_t>(rate / 1000)), passLength);
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(passesPlayed));
    std::vector<MeasuredTone> found;
    for (const testing::SoundStretch& pass : passes) {
        const std::vector<MeasuredTone> tones = testing::measureTones(samples, pass, rate, 0.01);
        found.insert(found.end(), tones.begin(), tones.end());
        expectQuietEdges(samples, pass, rate);
    }
    std::vector<MeasuredTone> expected;
    for (int pass = 0; pass < passesPlayed; ++pass)
        expected.insert(expected.end(), {{200, 0, 150}, {100, 0, 100}, {80, 0, 90}});
    expectTones(found, expected, 0.01, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, WrongBuzzOutputTest,
                         ::testing::Values(BuzzOutput{"once", 1}, BuzzOutput{"twiceInARow", 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SdlDeviceTest, ASweepPlaysWithoutGapsBetweenItsTones)
{
    const auto file = useDiskDriver();
    int rate = 0;
    {
        SdlSoundDevice device;
        waitForOutput(device);
        SoundEffects effects{device, random, clock};
        effects.play(rewardMelodies[9]);
        rate = device.sampleRate();
    }
    const std::vector<std::int16_t> samples = samplesIn(file);
    const auto stretches = testing::soundStretches(samples, static_cast<std::size_t>(rate / 1000));
    ASSERT_EQ(stretches.size(), 1u) << "the sweep broke off";

    const testing::SoundStretch& sweep = stretches.front();
    const double perMs = rate / 1000.0;
    EXPECT_NEAR(static_cast<double>(sweep.end - sweep.begin) / perMs, 1512.0, 1.0);

    // Each tone (f / 100 ms long) at its place, measured inside it, 1 ms clear of its ends.
    double start = static_cast<double>(sweep.begin);
    for (int f = 800; f <= 5500; f += 100) {
        const double length = f / 100 * perMs;
        const auto from = static_cast<std::size_t>(start + perMs);
        const auto to = static_cast<std::size_t>(start + length - perMs);
        EXPECT_NEAR(testing::pitchBetween(samples, from, to, rate), f, 0.01 * f) << "tone of " << f << " Hz";
        start += length;
    }
}

// SDL's audio is started, and the default output opened, on a thread of the device's own as soon as
// the device is made: nobody has to call the device for it.
TEST_F(SdlDeviceTest, StartsSdlAudioInTheBackgroundAtOnce)
{
    useDiskDriver();
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    SdlSoundDevice device;
    for (int i = 0; i < 400 && device.openAttempts() == 0; ++i)
        SDL_Delay(5);
    EXPECT_EQ(device.openAttempts(), 1);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(device.isAvailable()) << "the output is taken at the first sound, not before";
    device.beginEffect();
    EXPECT_TRUE(device.isAvailable());
}

// Whether SDL's audio thread for an opened output runs in this process: it wakes a hundred times a second, and on a
// sound server it keeps the server busy and its sink from suspending, even while the output is paused.
bool sdlOutputThreadRuns()
{
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (testing::contentOf(task.path() / "comm").starts_with("SDLAudioP"))
            return true;
    }
    return false;
}

// The output is kept open from pass to pass and from effect to effect, and closed once no effect has used it for
// SdlAudioThread::idleClose; the next effect opens another and plays in full on it. (The disk driver starts its
// file anew when it opens: the file holds what the new output played.)
TEST_F(SdlDeviceTest, AnIdleOutputIsClosedAndTheNextEffectPlaysInFullOnANewOne)
{
    const auto file = useDiskDriver();
    int rate = 0;
    {
        SdlSoundDevice device;
        waitForOutput(device);
        SoundEffects effects{device, random, clock};
        effects.wrongBuzz();
        effects.wrongBuzz();
        EXPECT_EQ(device.openAttempts(), 1) << "an output was opened anew between passes or effects";
        EXPECT_TRUE(sdlOutputThreadRuns()) << "the output was closed right after an effect";

        // The close is due idleClose after the last pass; on a busy machine it may come a little later.
        const auto due = std::chrono::steady_clock::now() + SdlAudioThread::idleClose;
        while (sdlOutputThreadRuns() && std::chrono::steady_clock::now() < due + std::chrono::seconds(10))
            SDL_Delay(20);
        EXPECT_FALSE(sdlOutputThreadRuns()) << "the idle output was not closed";

        effects.wrongBuzz();
        EXPECT_EQ(device.openAttempts(), 2);
        EXPECT_TRUE(device.isAvailable());
        rate = device.sampleRate();
    }
    // Read once the device has closed the output: the driver has written its last buffer then.
    const std::vector<std::int16_t> samples = samplesIn(file);
    const std::vector<testing::SoundStretch> passes =
        testing::splitPasses(samples, testing::soundStretches(samples, static_cast<std::size_t>(rate / 1000)),
                             static_cast<std::size_t>(rate * 34 / 100));
    std::vector<MeasuredTone> found;
    for (const testing::SoundStretch& pass : passes) {
        const std::vector<MeasuredTone> tones = testing::measureTones(samples, pass, rate, 0.01);
        found.insert(found.end(), tones.begin(), tones.end());
    }
    expectTones(found, {{200, 0, 150}, {100, 0, 100}, {80, 0, 90}, {200, 0, 150}, {100, 0, 100}, {80, 0, 90}}, 0.01,
                1.0);
}

// An idle output is closed 3 s after its last use, however long ago it was opened: one opened well over 3 s before
// its last use is still kept for 3 s after it. The 3 s are the design's, written here rather than read from the
// program, so that another figure there is caught too.
TEST_F(SdlDeviceTest, AnOutputIsClosedThreeSecondsAfterItsLastUse)
{
    using namespace std::chrono_literals;
    constexpr std::chrono::milliseconds idleFor = 3s;
    useDiskDriver();
    SdlSoundDevice device;
    waitForOutput(device);
    SoundEffects effects{device, random, clock};
    effects.wrongBuzz();
    // Idle for a second less than that: the next effect finds the output still open.
    std::this_thread::sleep_for(idleFor - 1s);
    effects.wrongBuzz();
    const auto lastUse = std::chrono::steady_clock::now();
    ASSERT_EQ(device.openAttempts(), 1) << "the output was closed after less than 3 s without use";
    // By now the output was opened more than 3 s ago: two buzzes of 680 ms and the 2 s between them.
    // Open until a second short of 3 s after the last use. Each look's time is taken after the look, so that a look a
    // busy machine delays never counts against the output.
    for (;;) {
        const bool open = sdlOutputThreadRuns();
        const auto lookedAt = std::chrono::steady_clock::now();
        if (lookedAt >= lastUse + idleFor - 1s)
            break;
        ASSERT_TRUE(open) << "closed "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(lookedAt - lastUse).count()
                          << " ms after its last use";
        SDL_Delay(20);
    }
    // Closed at 3 s; the bound is for a busy machine.
    while (sdlOutputThreadRuns() && std::chrono::steady_clock::now() < lastUse + idleFor + 10s)
        SDL_Delay(20);
    EXPECT_FALSE(sdlOutputThreadRuns()) << "the idle output was not closed";
}

TEST_F(SdlDeviceTest, OpeningTwiceIsHarmlessAndOnlyStartedTonesOfVoice1Play)
{
    useDiskDriver();
    SdlSoundDevice device;
    waitForOutput(device);
    device.setVoiceSound(1, DeviceFrequency::of(1000_Hz), 50); // before the device is open: dropped
    device.startSound();
    device.closeSound();
    device.openSound();
    device.openSound();
    device.setVoiceSound(1, DeviceFrequency::of(1000_Hz), 10);
    device.setVoiceSound(1, DeviceFrequency::of(40_Hz), 0);
    device.setVoiceSound(2, DeviceFrequency::of(500_Hz), 10); // only voice 1 plays
    device.startSound();
    while (device.waitSoundState(1) != 0) {
    }
    device.setVoiceSound(1, DeviceFrequency::of(700_Hz), 30); // never started: dropped by the close
    device.closeSound();
    device.closeSound();

    EXPECT_TRUE(device.isAvailable());
    EXPECT_EQ(device.samplesQueued(), device.sampleRate() / 100);
}

// Outputs that cannot be opened: the effects play silently, nothing is queued, the refused open is not
// tried again, and nothing is printed.
struct MissingOutput {
    const char* name;
    std::vector<std::pair<const char*, std::string>> environment;
};

void PrintTo(const MissingOutput& o, std::ostream* out)
{
    *out << o.name;
}

class MissingOutputTest : public SdlDeviceTest, public ::testing::WithParamInterface<MissingOutput> {};

TEST_P(MissingOutputTest, PlaysSilentlyAndTriesToOpenOnlyOnce)
{
    for (const auto& [name, value] : GetParam().environment)
        setenv(name, value.c_str(), 1);
    OutputCapture printedOut{stdout, folder / "stdout.txt"};
    OutputCapture printedErr{stderr, folder / "stderr.txt"};
    {
        SdlSoundDevice device;
        SoundEffects effects{device, random, clock};
        effects.wrongBuzz();
        effects.play(rewardMelodies[3]);
        // On a busy machine the refused attempt may still be under way after the first effects.
        for (int i = 0; i < 1000 && device.openAttempts() == 0; ++i)
            SDL_Delay(10);
        effects.playRewardMelody();
        effects.wrongBuzz();

        EXPECT_FALSE(device.isAvailable());
        EXPECT_EQ(device.samplesQueued(), 0);
        EXPECT_EQ(device.openAttempts(), 1);
        EXPECT_EQ(device.waitSoundState(1), 0);
    }
    EXPECT_EQ(printedOut.text() + printedErr.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, MissingOutputTest,
    ::testing::Values(
        MissingOutput{"unknownDriver", {{"SDL_AUDIODRIVER", "nonexistent"}}},
        MissingOutput{"unwritableDiskFile",
                      {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/nonexistent-quorbel-folder/output.raw"}}},
        // ALSA prints its failures on stderr unless told otherwise.
        MissingOutput{"unknownAlsaDevice", {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "quorbel-no-such-pcm"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// What the sound probe reports after an effect.

// Keeps reading a pipe until told to stop, so that whatever writes into it can go on.
class PipeDrain {
public:
    explicit PipeDrain(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~PipeDrain()
    {
        stop_ = true;
        thread_.join();
    }

private:
    void run()
    {
        char buffer[4096];
        while (!stop_) {
            if (read(fd_, buffer, sizeof buffer) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// An output that stops taking samples (SDL's disk driver writing into a pipe that nobody reads) is
// given up: the effect that met the stall ends, and effects after it, which try for an output again
// while SDL's blocked audio thread keeps the old one from closing, end at once and play nothing. Once
// the pipe flows again, the old output closes, a new one opens, and a later effect is heard on it. The
// device can be destroyed at any time, and the program ends.
TEST_F(SdlDeviceTest, AStalledOutputIsGivenUpAndTheNextEffectsTryAgain)
{
    const auto fifo = folder / "output.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader that does not read yet, with the smallest pipe: the output stalls after a few buffers.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETPIPE_SZ, 4096);

    testing::ChildProcess probe{{QUORBEL_SOUND_PROBE}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", fifo}}};
    ASSERT_TRUE(probe.started());
    ASSERT_EQ(probe.readLine(std::chrono::seconds(10)), "ready");
    probe.send("opened");
    ASSERT_EQ(probe.readLine(std::chrono::seconds(15)), "opened 1");
    const auto effect = [&](const std::string& command) {
        probe.send(command);
        return reportOf(probe.readLine(std::chrono::seconds(20)));
    };
    const EffectReport stalled = effect("melody 9");
    const EffectReport second = effect("buzz");
    const EffectReport third = effect("melody 1");

    EXPECT_EQ(stalled.givenUp, 1);
    EXPECT_GT(stalled.samplesQueued, 0);
    EXPECT_LT(stalled.samplesQueued, 48000 * 1512 / 1000) << "melody09 was queued in full, past the stall";
    EXPECT_LT(stalled.milliseconds, 1512) << "the effect waited past the stall";
    for (const EffectReport& after : {second, third}) {
        EXPECT_EQ(after.samplesQueued, stalled.samplesQueued) << "an effect after the stall queued samples";
        EXPECT_LE(after.milliseconds, (SdlSoundDevice::readyWait + std::chrono::milliseconds(1000)).count());
        EXPECT_EQ(after.available, 0);
    }

    bool heardAgain = false;
    {
        const PipeDrain drain{reader};
        for (int attempt = 0; attempt < 20 && !heardAgain; ++attempt)
            heardAgain = effect("buzz").samplesQueued > stalled.samplesQueued;
        probe.send("quit");
        EXPECT_EQ(probe.readLine(std::chrono::seconds(10)), "ended");
        const std::optional<int> status = probe.waitForExit(std::chrono::seconds(10));
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    }
    close(reader);
    EXPECT_TRUE(heardAgain) << "no effect was heard after the output came back";
}

// SDL leaves SIGINT and SIGTERM to the program: a melody that is playing does not keep it alive.
class SignalTest : public SdlDeviceTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, EndsTheProgramWhileAMelodyPlays)
{
    int output = -1;
    const pid_t child = spawnProbe({QUORBEL_SIGNAL_PROBE, (folder / "output.raw").string()}, &output);
    ASSERT_GT(child, 0);

    // The probe says "playing" once the melody's first tone has started.
    const std::string said = lineFrom(output);
    close(output);
    ASSERT_EQ(said, "playing");

    kill(child, GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the probe finished its melodies and exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& row) { return row.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

} // namespace
} // namespace quorbel
