// The SDL sound device on SDL's disk driver, which writes the samples to a file in real time, and on
// outputs that cannot be opened.
#include "SampleAnalysis.h"
#include "TemporaryFolder.h"

#include "engine/ClockSeededRandom.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffects.h"
#include "sound/SteadyClock.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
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

// Everything written to stderr while it lives.
class StderrCapture {
public:
    explicit StderrCapture(std::filesystem::path file) : file_(std::move(file))
    {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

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
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    std::filesystem::path file_;
    int saved_ = -1;
};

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

TEST_P(WrongBuzzOutputTest, Sounds200Then100Then80HzForTheirLengthsAndNothingElse)
{
    const auto file = useDiskDriver();
    int rate = 0;
    {
        SdlSoundDevice device{GetParam().lifetime};
        SoundEffects effects{device, random, clock};
        effects.wrongBuzz();
        ASSERT_TRUE(device.isAvailable());
        rate = device.sampleRate();
        EXPECT_EQ(device.samplesQueued(), 2 * rate * 34 / 100);
    }
    const std::vector<std::int16_t> samples = samplesIn(file);

    std::vector<MeasuredTone> found;
    for (const testing::SoundStretch& stretch :
         testing::soundStretches(samples, static_cast<std::size_t>(rate / 1000))) {
        const std::vector<MeasuredTone> tones = testing::measureTones(samples, stretch, rate, 0.01);
        found.insert(found.end(), tones.begin(), tones.end());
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
        effects.melody09();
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
    device.setVoiceSound(1, 1000u << 16, 50); // before the device is open: dropped
    device.startSound();
    device.closeSound();
    device.openSound();
    device.openSound();
    device.setVoiceSound(1, 1000u << 16, 10);
    device.setVoiceSound(1, 40u << 16, 0);
    device.setVoiceSound(2, 500u << 16, 10); // only voice 1 plays
    device.startSound();
    while (device.waitSoundState(1) != 0) {
    }
    device.setVoiceSound(1, 700u << 16, 30); // never started: dropped by the close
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
    StderrCapture printed{folder / "stderr.txt"};
    {
        SdlSoundDevice device;
        SoundEffects effects{device, random, clock};
        effects.wrongBuzz();
        effects.melody03();
        effects.playRewardMelody();

        EXPECT_FALSE(device.isAvailable());
        EXPECT_EQ(device.samplesQueued(), 0);
        EXPECT_EQ(device.openAttempts(), 1);
        EXPECT_EQ(device.waitSoundState(1), 0);
    }
    EXPECT_EQ(printed.text(), "");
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

// SDL leaves SIGINT and SIGTERM to the program: a melody that is playing does not keep it alive.
class SignalTest : public SdlDeviceTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, EndsTheProgramWhileAMelodyPlays)
{
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string probe = QUORBEL_SIGNAL_PROBE;
    const std::string file = (folder / "output.raw").string();
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(file.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, probe.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    // The probe says "playing" once the melody's first tone has started.
    std::string said;
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n')
        said += c;
    close(output[0]);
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
