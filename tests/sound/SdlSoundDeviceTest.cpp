// The SDL sound device on SDL's disk driver, which writes the samples to a file in real time, and on
// outputs that cannot be opened.
#include "SampleAnalysis.h"
#include "TemporaryFolder.h"

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace quorbel {
namespace {

using testing::MeasuredTone;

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
    SdlSoundDevice::Lifetime lifetime;
    // The disk driver starts its file anew each time the output is opened, so when the output is
    // closed after every pass only the last pass is left in the file.
    int passesInFile;
};

void PrintTo(const BuzzOutput& o, std::ostream* out)
{
    *out << o.name;
}

class WrongBuzzOutputTest : public SdlDeviceTest, public ::testing::WithParamInterface<BuzzOutput> {};

// A pass starts from silence and ends in it without a click: the first step up from the zero before
// it and the last step down to the zero after it are no larger than the steps inside its tones.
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
}

TEST_P(WrongBuzzOutputTest, Sounds200Then100Then80HzForTheirLengthsAndNothingElse)
{
    const auto file = useDiskDriver();
    int rate = 0;
    bool available = false;
    std::int64_t queued = 0;
    std::string printed;
    {
        // SDL's disk driver announces itself through SDL's log, which must stay silent.
        OutputCapture printedOut{stdout, folder / "stdout.txt"};
        OutputCapture printedErr{stderr, folder / "stderr.txt"};
        {
            SdlSoundDevice device{GetParam().lifetime};
            SoundEffects effects{device, random, clock};
            effects.wrongBuzz();
            available = device.isAvailable();
            rate = device.sampleRate();
            queued = device.samplesQueued();
        }
        printed = printedOut.text() + printedErr.text();
    }
    ASSERT_TRUE(available);
    EXPECT_EQ(queued, 2 * rate * 34 / 100);
    EXPECT_EQ(printed, "");
    const std::vector<std::int16_t> samples = samplesIn(file);

    // With the output kept open, the next pass may follow the last one with no silence between them
    // (pausing, clearing and starting again all fell between two of SDL's pulls): cut them apart
    // after one pass's length.
    const auto passLength = static_cast<std::size_t>(rate * 34 / 100);
    const std::vector<testing::SoundStretch> passes = testing::splitPasses(
        samples, testing::soundStretches(samples, static_cast<std::size_t>(rate / 1000)), passLength);
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(GetParam().passesInFile));
    std::vector<MeasuredTone> found;
    for (const testing::SoundStretch& pass : passes) {
        const std::vector<MeasuredTone> tones = testing::measureTones(samples, pass, rate, 0.01);
        found.insert(found.end(), tones.begin(), tones.end());
        expectQuietEdges(samples, pass, rate);
    }
    std::vector<MeasuredTone> expected;
    for (int pass = 0; pass < GetParam().passesInFile; ++pass)
        expected.insert(expected.end(), {{200, 0, 150}, {100, 0, 100}, {80, 0, 90}});
    expectTones(found, expected, 0.01, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, WrongBuzzOutputTest,
                         ::testing::Values(BuzzOutput{"keptOpen", SdlSoundDevice::Lifetime::KeptOpen, 2},
                                           BuzzOutput{"perPass", SdlSoundDevice::Lifetime::PerPass, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SdlDeviceTest, ASweepPlaysWithoutGapsBetweenItsTones)
{
    const auto file = useDiskDriver();
    int rate = 0;
    {
        SdlSoundDevice device;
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

TEST_F(SdlDeviceTest, StartsSdlAudioOnlyAtTheFirstSound)
{
    useDiskDriver();
    SdlSoundDevice device;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    device.openSound();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    device.closeSound();
}

TEST_F(SdlDeviceTest, OpeningTwiceIsHarmlessAndOnlyStartedTonesOfVoice1Play)
{
    useDiskDriver();
    SdlSoundDevice device;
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

// Outputs that cannot be opened: the effects return at once, nothing is queued, the failing open is
// not tried again, and nothing is printed.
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
        effects.playRewardMelody();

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

// An output that stops taking samples (SDL's disk driver writing into a pipe that nobody reads) is
// given up: the effect that met the stall ends, later effects play nothing, and the device can be
// destroyed although SDL's audio thread stays blocked (closing SDL's output would wait for it
// forever). The pipe is read only once the probe has said "ended"; a hang fails through the timeout.
TEST_F(SdlDeviceTest, AStalledOutputIsGivenUpAndTheProgramStillEnds)
{
    const auto fifo = folder / "output.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader that never reads, with the smallest pipe: the output stalls after a few buffers.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETPIPE_SZ, 4096);

    int output = -1;
    const pid_t child = spawnProbe({QUORBEL_STALLED_OUTPUT_PROBE, fifo.string()}, &output);
    ASSERT_GT(child, 0);
    std::istringstream said{lineFrom(output)};
    const std::string last = lineFrom(output);
    close(output);
    // Now let the pipe flow again, so the probe's exit can flush the disk driver's file.
    fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    char buffer[4096];
    while (read(reader, buffer, sizeof buffer) > 0) {
    }
    close(reader);
    int status = 0;
    const pid_t ended = waitpid(child, &status, 0);

    std::string state;
    long long first = -1;
    long long second = -1;
    long long third = -1;
    said >> state >> first >> second >> third;
    EXPECT_EQ(state, "stalled");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 48000 * 1512 / 1000) << "melody09 was queued in full, past the stall";
    EXPECT_EQ(second, first) << "an effect after the stall queued samples";
    EXPECT_EQ(third, first) << "an effect after the stall queued samples";
    EXPECT_EQ(last, "ended");
    ASSERT_EQ(ended, child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
