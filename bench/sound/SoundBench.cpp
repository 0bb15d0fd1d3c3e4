// What the sound effects cost; bench/sound/README.md has the figures and what they show.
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
//   buzz's wall time against 680 ms as "ratio". Driver 5 is a PulseAudio null sink that rewinds, which holds
//   a new stream back for up to 2 s (see the README): what a desktop's sink does not do.
// - BM_FirstSampleAtTheSink: on the PulseAudio null sink, the first sample as the sink plays it, read
//   from its monitor by a recorder with 2 ms fragments. The server received the sample between the
//   moment SDL took it (BM_FirstSampleLatency) and this one.
// - BM_FirstSampleAtTheSinkAfterIdle: the same after such an idle time, with a recorder started after it
//   (a recorder keeps the sink from suspending).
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
using Clock = std::chrono::steady_clock;

constexpr double buzzSeconds = 0.680;

enum class Driver : std::int64_t {
    Disk,
    Dummy,
    PulseNullSink,
    PipeWireNullSink,
    PipeWireThroughPulse,
    PulseRewindingNullSink
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A pause of `base` and up to 20 ms more, so that the next effect starts anywhere in SDL's cycle of pulls.
void pauseAbout(std::mt19937& pauses, std::chrono::microseconds base)
{
    std::this_thread::sleep_for(base + std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(pauses)));
}

// The times measured in a benchmark's iterations.
struct Milliseconds {
    double total = 0;
    double worst = 0;
    int count = 0;

    // Adds a time; false when there is none.
    bool add(std::optional<double> ms)
    {
        if (!ms)
            return false;
        total += *ms;
        worst = std::max(worst, *ms);
        ++count;
        return true;
    }

    // The mean as the counter `name`.
    void report(benchmark::State& state, const char* name) const
    {
        state.counters[name] = count == 0 ? 0 : total / count;
    }
};

// Selects SDL's driver for the devices made while it lives: disk (into a file in the temporary folder,
// removed again when it ends), dummy, or a sound server of its own with a null sink. The PulseAudio server's
// sink suspends 5 s after its last stream ended, as a desktop's does. It does not rewind, unless the rewinding one
// is asked for: that one holds a new stream back for up to the 2 s it renders ahead while idle, where a sound card's
// sink rewinds all of it; the other takes a new stream at the end of its 50 ms block. Make it before the device, so
// that it outlives it.
class DriverChoice {
public:
    explicit DriverChoice(Driver driver) : driver_(driver)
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
        case Driver::PulseRewindingNullSink:
            startPulse(driver_ == Driver::PulseRewindingNullSink);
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
        case Driver::PulseRewindingNullSink:
            return pulseReady_;
        case Driver::PipeWireNullSink:
        case Driver::PipeWireThroughPulse:
            return pipewire_ && pipewire_->isReady();
        default:
            return true;
        }
    }

    // The PulseAudio protocol of the server, for a recorder of its sink.
    // The environment of parec on the server.
    testing::ChildProcess::Environment pulseClientEnvironment() const
    {
        return pulse_ ? pulse_->pulseClientEnvironment() : pipewire_->pulseClientEnvironment();
    }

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
        case Driver::PulseRewindingNullSink:
            return "PulseAudio null sink that rewinds";
        }
        return "";
    }

private:
    void startPulse(bool rewinds)
    {
        if (!testing::PulseServer::installed())
            return;
        // The server's own rewinding sink suspends when idle; the other is told to.
        pulse_ = std::make_unique<testing::PulseServer>(rewinds);
        pulseReady_ =
            pulse_->isReady() && (rewinds || pulse_->pactl("load-module module-suspend-on-idle timeout=5") == 0);
        for (const auto& [name, value] : pulse_->clientEnvironment())
            setenv(name.c_str(), value.c_str(), 1);
    }

    Driver driver_;
    std::filesystem::path file_;
    std::unique_ptr<testing::PulseServer> pulse_;
    bool pulseReady_ = false;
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

// What each effect benchmark starts with: the driver chosen and a device warmed up on it, in that order (SDL reads
// the driver's environment when the device starts it).
class EffectBench {
public:
    explicit EffectBench(Driver driver) : driver_(driver)
    {
        if (!driver_.usable())
            return;
        warm_.emplace();
        warmedUp_ = warm_->warmUp();
    }

    // Whether the benchmark can run; if not, it is skipped with the reason.
    bool ready(benchmark::State& state)
    {
        if (!driver_.usable()) {
            state.SkipWithError("no sound server");
            return false;
        }
        if (!warmedUp_) {
            state.SkipWithError("no audio output");
            return false;
        }
        state.SetLabel(driver_.label());
        return true;
    }

    const DriverChoice& driver() const { return driver_; }
    SdlSoundDevice& device() { return warm_->device; }
    SoundEffects& effects() { return warm_->effects; }

private:
    DriverChoice driver_;
    std::optional<WarmedUpDevice> warm_;
    bool warmedUp_ = false;
};

// Records a sink's monitor with 2 ms fragments and notes when the first sound arrives once asked to look.
class FirstSoundAtTheSink {
public:
    explicit FirstSoundAtTheSink(const testing::ChildProcess::Environment& client)
        : recorder_({"/usr/bin/parec", "--device=nullsink.monitor", "--format=s16le", "--rate=48000", "--channels=1",
                     "--latency-msec=2", "--raw"},
                    client),
          reader_([this] { read(); })
    {
    }
    ~FirstSoundAtTheSink()
    {
        stop_ = true;
        reader_.join();
    }
    FirstSoundAtTheSink(const FirstSoundAtTheSink&) = delete;
    FirstSoundAtTheSink& operator=(const FirstSoundAtTheSink&) = delete;

    void look()
    {
        heardAt_ = 0;
        looking_ = true;
    }

    // Milliseconds from `start` to the first sound since look(), if any came.
    std::optional<double> heardAfter(Clock::time_point start)
    {
        looking_ = false;
        const std::int64_t heard = heardAt_;
        if (heard == 0)
            return std::nullopt;
        return millisecondsBetween(start, Clock::time_point(Clock::duration(heard)));
    }

private:
    void read()
    {
        std::vector<std::int16_t> chunk(4096);
        while (!stop_) {
            pollfd ready{recorder_.outputDescriptor(), POLLIN, 0};
            if (poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t got = ::read(recorder_.outputDescriptor(), chunk.data(), chunk.size() * sizeof(std::int16_t));
            if (got <= 0)
                break;
            const auto now = Clock::now().time_since_epoch().count();
            const auto end = chunk.begin() + got / static_cast<ssize_t>(sizeof(std::int16_t));
            if (looking_ && heardAt_ == 0 && std::any_of(chunk.begin(), end, [](std::int16_t v) { return v != 0; }))
                heardAt_ = now;
        }
    }

    testing::ChildProcess recorder_;
    std::atomic<bool> looking_{false};
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> heardAt_{0};
    std::thread reader_;
};

void BM_WrongBuzz(benchmark::State& state)
{
    EffectBench bench{static_cast<Driver>(state.range(0))};
    if (!bench.ready(state))
        return;
    std::chrono::duration<double> wall{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        bench.effects().wrongBuzz();
        wall += Clock::now() - start;
    }
    state.counters["ratio"] = wall.count() / (buzzSeconds * static_cast<double>(state.iterations()));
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
std::optional<double> buzzToFirstSample(EffectBench& bench, double* wallMs = nullptr)
{
    std::atomic<bool> ended{false};
    Clock::time_point taken{};
    const auto start = Clock::now();
    std::thread watcher{[&] {
        std::uint32_t most = 0;
        while (!ended) {
            const std::uint32_t waiting = bench.device().samplesWaiting();
            if (waiting > most) {
                most = waiting;
            } else if (most > 0 && waiting < most) {
                taken = Clock::now();
                return;
            }
            std::this_thread::sleep_for(50us);
        }
    }};
    bench.effects().wrongBuzz();
    if (wallMs != nullptr)
        *wallMs = millisecondsBetween(start, Clock::now());
    ended = true;
    watcher.join();
    if (taken == Clock::time_point{})
        return std::nullopt;
    return millisecondsBetween(start, taken);
}

// Effects come at any moment of SDL's 10 ms cycle of pulls, not right after the last one ended.
void BM_FirstSampleLatency(benchmark::State& state)
{
    EffectBench bench{static_cast<Driver>(state.range(0))};
    if (!bench.ready(state))
        return;
    std::mt19937 pauses{7};
    Milliseconds taken;
    for (auto _ : state) {
        state.PauseTiming();
        pauseAbout(pauses, 0us);
        state.ResumeTiming();
        if (!taken.add(buzzToFirstSample(bench))) {
            state.SkipWithError("the output took nothing");
            return;
        }
    }
    taken.report(state, "firstSampleMs");
}
BENCHMARK(BM_FirstSampleLatency)
    ->DenseRange(0, 4)
    ->ArgName("driver")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// After an idle time longer than the device keeps its output open (range 1: seconds from the end of the last
// effect): the effect opens the output anew. The server's sink is idle after 4 s and suspended after 10 s.
void BM_FirstSampleAfterIdle(benchmark::State& state)
{
    EffectBench bench{static_cast<Driver>(state.range(0))};
    if (!bench.ready(state))
        return;
    const int opensBefore = bench.device().openAttempts();
    Milliseconds taken;
    double wall = 0;
    std::mt19937 pauses{13};
    for (auto _ : state) {
        state.PauseTiming();
        pauseAbout(pauses, std::chrono::seconds(state.range(1)));
        state.ResumeTiming();
        double wallMs = 0;
        if (!taken.add(buzzToFirstSample(bench, &wallMs))) {
            state.SkipWithError("the output took nothing");
            return;
        }
        wall += wallMs;
    }
    if (bench.device().openAttempts() - opensBefore != static_cast<int>(state.iterations())) {
        state.SkipWithError("the output was not opened anew for each effect");
        return;
    }
    taken.report(state, "firstSampleMs");
    state.counters["ratio"] = wall / (1000 * buzzSeconds * static_cast<double>(state.iterations()));
    state.counters["worstMs"] = taken.worst;
    // The buzz's wall time against its nominal 680 ms, as BM_WrongBuzz's ratio.
    state.counters["ratio"] = wall / (1000 * buzzSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstSampleAfterIdle)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {4}})
    ->ArgsProduct({{2, 3, 4, 5}, {10}})
    ->ArgNames({"driver", "idle_s"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Plays the buzz while the sink's recorder looks: milliseconds from the call to the first sound the sink played, or
// nothing if it played none. The time to the first sample SDL took goes to `taken`, and the buzz's wall time is added
// to `wallMs`, if given.
std::optional<double> buzzToFirstSoundAtTheSink(EffectBench& bench, FirstSoundAtTheSink& sink,
                                                Milliseconds* taken = nullptr, double* wallMs = nullptr)
{
    sink.look();
    const auto start = Clock::now();
    double wall = 0;
    const std::optional<double> first = buzzToFirstSample(bench, &wall);
    if (taken != nullptr)
        taken->add(first);
    if (wallMs != nullptr)
        *wallMs += wall;
    std::this_thread::sleep_for(100ms); // the last of it reaches the monitor
    return sink.heardAfter(start);
}

// On the PulseAudio null sink, with the output kept open from effect to effect.
void BM_FirstSampleAtTheSink(benchmark::State& state)
{
    EffectBench bench{Driver::PulseNullSink};
    if (!bench.ready(state))
        return;
    FirstSoundAtTheSink sink{bench.driver().pulseClientEnvironment()};
    std::this_thread::sleep_for(1s); // the recorder is connected and streaming
    std::mt19937 pauses{11};
    Milliseconds heard;
    for (auto _ : state) {
        state.PauseTiming();
        pauseAbout(pauses, 300ms);
        state.ResumeTiming();
        if (!heard.add(buzzToFirstSoundAtTheSink(bench, sink))) {
            state.SkipWithError("the sink played nothing");
            return;
        }
    }
    heard.report(state, "atSinkMs");
}
BENCHMARK(BM_FirstSampleAtTheSink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// On the PulseAudio null sink after an idle time (range 0, in seconds) that closed the output; the recorder starts
// after it and wakes the sink (one suspended after 10 s), which then runs at the recorder's low latency, as a sound
// card's sink does once it has rewound for a new stream. With the first sample SDL took ("firstSampleMs") and the
// buzz's wall time against 680 ms ("ratio"), as BM_FirstSampleAfterIdle has them.
void BM_FirstSampleAtTheSinkAfterIdle(benchmark::State& state)
{
    EffectBench bench{Driver::PulseNullSink};
    if (!bench.ready(state))
        return;
    Milliseconds heard;
    Milliseconds taken;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        FirstSoundAtTheSink sink{bench.driver().pulseClientEnvironment()};
        std::this_thread::sleep_for(300ms); // the recorder streams
        state.ResumeTiming();
        if (!heard.add(buzzToFirstSoundAtTheSink(bench, sink, &taken, &wall))) {
            state.SkipWithError("the sink played nothing");
            return;
        }
    }
    heard.report(state, "atSinkMs");
    state.counters["worstMs"] = heard.worst;
    taken.report(state, "firstSampleMs");
    state.counters["ratio"] = wall / (1000 * buzzSeconds * static_cast<double>(state.iterations()));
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
    const DriverChoice driver{static_cast<Driver>(state.range(0))};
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
