// What the sound effects cost.
//
// - BM_WrongBuzz: the wall time of wrongBuzz against its nominal length, 680 ms (two passes of 150 +
//   100 + 90 ms), as the counter "ratio"; the drivers play in real time, so what lies beyond 680 ms is
//   the device layer's own. On SDL's disk and dummy drivers, on a PulseAudio null sink of a private
//   server, and on a null sink of a private PipeWire through SDL's pipewire driver and through
//   pipewire-pulse (driver 0 to 4), when they are installed.
// - BM_FirstSampleLatency: from the call of wrongBuzz to its first sample taken by SDL's audio thread
//   and handed to the driver (written to the disk driver's file; sent to the PulseAudio server), in
//   milliseconds.
// - BM_FirstSampleAfterIdle: the same after the output has been idle for longer than the device keeps it
//   open, so that the effect opens it anew; with the server's sink idle, and (10 s) suspended; with the
//   buzz's wall time against 680 ms as "ratio". A PulseAudio null sink starts to play a new stream only
//   at its next timer, up to 2 s later, even from suspension; SDL takes the effect's first samples then.
// - BM_FirstSampleAtTheSinkAfterIdle: on a PulseAudio server set up as a desktop's (its sink suspends 5 s
//   after the last stream), the first sample as the sink plays it after such an idle time.
// - BM_OpenOutput: opening and closing SDL's default output, what keeping it open from effect to
//   effect saves a pass.
// - BM_SynthesiseMelody01: the CPU time to turn the longest melody into samples.
#include "ChildProcess.h"
#include "PipeWireServer.h"
#include "PulseServer.h"

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/ISoundDevice.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"
#include "sound/ToneSynthesizer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

constexpr double buzzSeconds = 0.680;

enum class Driver : std::int64_t { Disk, Dummy, PulseNullSink, PipeWireNullSink, PipeWireThroughPulse };

// Selects SDL's driver for the devices made while it lives: disk (into a file in the temporary folder,
// removed again when it ends), dummy, or a PulseAudio server of its own with a null sink. Make it
// before the device, so that it outlives it.
class DriverChoice {
public:
    explicit DriverChoice(std::int64_t driver) : driver_(static_cast<Driver>(driver))
    {
        unsetenv("SDL_DISKAUDIODELAY");
        switch (driver_) {
        case Driver::Disk:
            file_ =
                std::filesystem::temp_directory_path() / ("quorbel-sound-bench-" + std::to_string(::getpid()) + ".raw");
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
            break;
        case Driver::Dummy:
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            break;
        case Driver::PulseNullSink:
            if (!testing::PulseServer::installed())
                return;
            server_ = std::make_unique<testing::PulseServer>(true);
            for (const auto& [name, value] : server_->clientEnvironment())
                setenv(name.c_str(), value.c_str(), 1);
            break;
        case Driver::PipeWireNullSink:
        case Driver::PipeWireThroughPulse:
            if (!testing::PipeWireServer::installed())
                return;
            pipewire_ = std::make_unique<testing::PipeWireServer>();
            for (const auto& [name, value] : pipewire_->clientEnvironment(driver_ == Driver::PipeWireThroughPulse))
                setenv(name.c_str(), value.c_str(), 1);
            break;
        }
    }
    ~DriverChoice()
    {
        std::error_code ignored;
        if (!file_.empty())
            std::filesystem::remove(file_, ignored);
    }
    DriverChoice(const DriverChoice&) = delete;
    DriverChoice& operator=(const DriverChoice&) = delete;

    bool usable() const
    {
        switch (driver_) {
        case Driver::PulseNullSink:
            return server_ && server_->isReady();
        case Driver::PipeWireNullSink:
        case Driver::PipeWireThroughPulse:
            return pipewire_ && pipewire_->isReady();
        default:
            return true;
        }
    }

    // The PulseAudio protocol of the server, for a recorder of its sink.
    std::string pulseAddress() const { return server_ ? server_->address() : pipewire_->pulseAddress(); }

    std::string label() const
    {
        switch (driver_) {
        case Driver::Disk:
            return "disk";
        case Driver::Dummy:
            return "dummy";
        case Driver::PulseNullSink:
            return "PulseAudio null sink";
        case Driver::PipeWireNullSink:
            return "PipeWire null sink";
        case Driver::PipeWireThroughPulse:
            return "PipeWire null sink through pipewire-pulse";
        }
        return "";
    }

private:
    Driver driver_;
    std::filesystem::path file_;
    std::unique_ptr<testing::PulseServer> server_;
    std::unique_ptr<testing::PipeWireServer> pipewire_;
};

// A device with its output open and awake: the first effect also waits for a sound server's sink to
// wake, which is not what is measured.
struct WarmedUpDevice {
    SdlSoundDevice device;
    ClockSeededRandom random{1};
    SteadyClock clock;
    SoundEffects effects{device, random, clock};

    bool warmUp()
    {
        effects.wrongBuzz();
        return device.isAvailable();
    }
};

void BM_WrongBuzz(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    WarmedUpDevice warm;
    if (!warm.warmUp()) {
        state.SkipWithError("no audio output");
        return;
    }
    std::chrono::duration<double> wall{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        warm.effects.wrongBuzz();
        wall += std::chrono::steady_clock::now() - start;
    }
    state.counters["ratio"] = wall.count() / (buzzSeconds * static_cast<double>(state.iterations()));
    state.SetLabel(driver.label());
}
BENCHMARK(BM_WrongBuzz)
    ->DenseRange(0, 4)
    ->ArgName("driver")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

// Plays the buzz and watches the output's queue from another thread meanwhile: the first sample is taken
// when the queue first shrinks below what the first pass put there. Milliseconds from the call, or nothing
// if the output took nothing.
std::optional<double> buzzToFirstSample(WarmedUpDevice& warm, double* wallMs = nullptr)
{
    std::atomic<bool> ended{false};
    std::chrono::steady_clock::time_point taken{};
    const auto start = std::chrono::steady_clock::now();
    std::thread watcher{[&] {
        std::uint32_t most = 0;
        while (!ended) {
            const std::uint32_t waiting = warm.device.samplesWaiting();
            if (waiting > most) {
                most = waiting;
            } else if (most > 0 && waiting < most) {
                taken = std::chrono::steady_clock::now();
                return;
            }
            std::this_thread::sleep_for(50us);
        }
    }};
    warm.effects.wrongBuzz();
    if (wallMs != nullptr)
        *wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ended = true;
    watcher.join();
    if (taken == std::chrono::steady_clock::time_point{})
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(taken - start).count();
}

// A pause of 0 to 20 ms before each effect puts its start anywhere in SDL's cycle of pulls.
void BM_FirstSampleLatency(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    WarmedUpDevice warm;
    if (!warm.warmUp()) {
        state.SkipWithError("no audio output");
        return;
    }
    double total = 0;
    std::mt19937 pauses{7};
    for (auto _ : state) {
        // Effects come at any moment of SDL's 10 ms cycle of pulls, not right after the last one ended.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(pauses)));
        state.ResumeTiming();
        const std::optional<double> ms = buzzToFirstSample(warm);
        if (!ms) {
            state.SkipWithError("the output took nothing");
            return;
        }
        total += *ms;
    }
    state.counters["firstSampleMs"] = total / static_cast<double>(state.iterations());
    state.SetLabel(driver.label());
}
BENCHMARK(BM_FirstSampleLatency)
    ->DenseRange(0, 4)
    ->ArgName("driver")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// On the PulseAudio null sink: from the call of wrongBuzz to its first sample as the sink plays it,
// read from the sink's monitor by a recorder with 2 ms fragments. The server received the sample
// between the moment SDL took it (BM_FirstSampleLatency) and this one.
void BM_FirstSampleAtTheSink(benchmark::State& state)
{
    const DriverChoice driver{static_cast<std::int64_t>(Driver::PulseNullSink)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    WarmedUpDevice warm;
    if (!warm.warmUp()) {
        state.SkipWithError("no audio output");
        return;
    }
    testing::ChildProcess recorder{{"/usr/bin/parec", "--device=nullsink.monitor", "--format=s16le", "--rate=48000",
                                    "--channels=1", "--latency-msec=2", "--raw"},
                                   {}};
    // The recorder's reader: notes when the first sound arrives after it is asked to look.
    std::atomic<bool> looking{false};
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> heardAt{0};
    std::thread reader{[&] {
        std::vector<std::int16_t> chunk(4096);
        while (!stop) {
            pollfd ready{recorder.outputDescriptor(), POLLIN, 0};
            if (poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t got = read(recorder.outputDescriptor(), chunk.data(), chunk.size() * sizeof(std::int16_t));
            if (got <= 0)
                break;
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            const auto samples = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) / sizeof(std::int16_t));
            if (looking && heardAt == 0 &&
                std::any_of(chunk.begin(), chunk.begin() + samples, [](std::int16_t v) { return v != 0; }))
                heardAt = now;
        }
    }};
    std::this_thread::sleep_for(1s); // the recorder is connected and streaming
    std::mt19937 pauses{11};
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(300000, 320000)(pauses)));
        heardAt = 0;
        looking = true;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
        warm.effects.wrongBuzz();
        std::this_thread::sleep_for(100ms);
        looking = false;
        if (heardAt == 0) {
            state.SkipWithError("the sink played nothing");
            break;
        }
        total += static_cast<double>(heardAt - start) / 1e6;
    }
    stop = true;
    reader.join();
    state.counters["atSinkMs"] = total / static_cast<double>(state.iterations());
    state.SetLabel(driver.label());
}
BENCHMARK(BM_FirstSampleAtTheSink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// After an idle time longer than the device keeps its output open (range 1: seconds from the end of the last
// effect): the effect opens the output anew. The server's sink is idle after 4 s and suspended after 10 s. A
// pause of 0 to 20 ms more puts the effect's start anywhere in SDL's cycle of pulls.
void BM_FirstSampleAfterIdle(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    WarmedUpDevice warm;
    if (!warm.warmUp()) {
        state.SkipWithError("no audio output");
        return;
    }
    const int opensBefore = warm.device.openAttempts();
    double total = 0;
    double worst = 0;
    double wall = 0;
    std::mt19937 pauses{13};
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::seconds(state.range(1)) +
                                    std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(pauses)));
        state.ResumeTiming();
        double wallMs = 0;
        const std::optional<double> ms = buzzToFirstSample(warm, &wallMs);
        wall += wallMs;
        if (!ms) {
            state.SkipWithError("the output took nothing");
            return;
        }
        total += *ms;
        worst = std::max(worst, *ms);
    }
    if (warm.device.openAttempts() - opensBefore != static_cast<int>(state.iterations())) {
        state.SkipWithError("the output was not opened anew for each effect");
        return;
    }
    state.counters["firstSampleMs"] = total / static_cast<double>(state.iterations());
    state.counters["worstMs"] = worst;
    // The buzz's wall time against its nominal 680 ms, as BM_WrongBuzz's ratio.
    state.counters["ratio"] = wall / (1000 * buzzSeconds * static_cast<double>(state.iterations()));
    state.SetLabel(driver.label());
}
BENCHMARK(BM_FirstSampleAfterIdle)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {4}})
    ->ArgsProduct({{2, 3, 4}, {10}})
    ->ArgNames({"driver", "idle_s"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The first sample as the sink plays it, read from its monitor by a recorder with 2 ms fragments that is
// started after the idle time (a recorder keeps the sink from suspending). On a PulseAudio server set up as a
// desktop's; range 0 is the idle time in seconds (idle sink, suspended sink).
void BM_FirstSampleAtTheSinkAfterIdle(benchmark::State& state)
{
    const DriverChoice driver{static_cast<std::int64_t>(Driver::PulseNullSink)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    WarmedUpDevice warm;
    if (!warm.warmUp()) {
        state.SkipWithError("no audio output");
        return;
    }
    double total = 0;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        std::atomic<std::int64_t> heardAt{0};
        std::atomic<bool> stop{false};
        testing::ChildProcess recorder{{"/usr/bin/parec", "--device=nullsink.monitor", "--format=s16le", "--rate=48000",
                                        "--channels=1", "--latency-msec=2", "--raw"},
                                       {{"PULSE_SERVER", driver.pulseAddress()}}};
        std::thread reader{[&] {
            std::vector<std::int16_t> chunk(4096);
            while (!stop) {
                pollfd ready{recorder.outputDescriptor(), POLLIN, 0};
                if (poll(&ready, 1, 10) <= 0)
                    continue;
                const ssize_t got =
                    read(recorder.outputDescriptor(), chunk.data(), chunk.size() * sizeof(std::int16_t));
                if (got <= 0)
                    break;
                const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
                const auto samples = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) / sizeof(std::int16_t));
                if (heardAt == 0 &&
                    std::any_of(chunk.begin(), chunk.begin() + samples, [](std::int16_t v) { return v != 0; }))
                    heardAt = now;
            }
        }};
        std::this_thread::sleep_for(300ms); // the recorder streams
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
        warm.effects.wrongBuzz();
        std::this_thread::sleep_for(100ms);
        stop = true;
        reader.join();
        if (heardAt == 0) {
            state.SkipWithError("the sink played nothing");
            return;
        }
        const double ms = static_cast<double>(heardAt - start) / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    state.counters["atSinkMs"] = total / static_cast<double>(state.iterations());
    state.counters["worstMs"] = worst;
    state.SetLabel(driver.label());
}
BENCHMARK(BM_FirstSampleAtTheSinkAfterIdle)
    ->Arg(4)
    ->Arg(10)
    ->ArgName("idle_s")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Opening and closing SDL's default output, as a device that closed it after every pass would.
void BM_OpenOutput(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    if (!driver.usable()) {
        state.SkipWithError("no sound server");
        return;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.SkipWithError("no audio");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = ToneSynthesizer::defaultSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 480;
    for (auto _ : state) {
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (id == 0) {
            state.SkipWithError("no audio output");
            break;
        }
        SDL_CloseAudioDevice(id);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.SetLabel(driver.label());
}
BENCHMARK(BM_OpenOutput)
    ->DenseRange(0, 4)
    ->ArgName("driver")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// Collects the tones an effect hands to the device, without playing them.
class ToneCollector final : public ISoundDevice {
public:
    struct Handed {
        DeviceFrequency frequency;
        std::int16_t duration;
    };
    std::vector<Handed> tones;

    void beginEffect() override {}
    void openSound() override {}
    void setVoiceSound(int, DeviceFrequency frequency, std::int16_t duration) override
    {
        tones.push_back({frequency, duration});
    }
    void startSound() override {}
    int waitSoundState(int) override { return 0; }
    void closeSound() override {}
};

void BM_SynthesiseMelody01(benchmark::State& state)
{
    ToneCollector collector;
    ClockSeededRandom random{1};
    SteadyClock clock;
    SoundEffects effects{collector, random, clock};
    effects.play(rewardMelodies[1]);

    ToneSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    samples.reserve(48000 * 4);
    for (auto _ : state) {
        samples.clear();
        synthesizer.restart();
        for (const auto& tone : collector.tones)
            synthesizer.render(tone.frequency, tone.duration, samples);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["samples"] = static_cast<double>(samples.size());
    state.counters["tones"] = static_cast<double>(collector.tones.size());
}
BENCHMARK(BM_SynthesiseMelody01)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorbel
