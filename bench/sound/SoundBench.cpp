// What the sound effects cost: the wall time of the buzz on SDL's disk and dummy drivers (both play in
// real time, so the time beyond the nominal 680 ms of the buzz's two passes is the device layer's own), one short pass
// with the output kept open or opened and closed for it, and the CPU time to synthesise melody01.
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/ISoundDevice.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"
#include "sound/ToneSynthesizer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace quorbel {
namespace {

using Lifetime = SdlSoundDevice::Lifetime;

// Selects SDL's driver for the devices made while it lives: 0 = disk (into a file in the temporary
// folder, removed again when it ends), 1 = dummy. Make it before the device, so that it outlives it.
class DriverChoice {
public:
    explicit DriverChoice(std::int64_t driver)
    {
        unsetenv("SDL_DISKAUDIODELAY");
        if (driver == 0) {
            file_ =
                std::filesystem::temp_directory_path() / ("quorbel-sound-bench-" + std::to_string(::getpid()) + ".raw");
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        } else {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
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

private:
    std::filesystem::path file_;
};

std::string labelOf(const benchmark::State& state)
{
    return std::string(state.range(0) == 0 ? "disk" : "dummy") + (state.range(1) == 0 ? ", kept open" : ", per pass");
}

void BM_WrongBuzz(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    SdlSoundDevice device{state.range(1) == 0 ? Lifetime::KeptOpen : Lifetime::PerPass};
    ClockSeededRandom random{1};
    SteadyClock clock;
    SoundEffects effects{device, random, clock};
    effects.wrongBuzz(); // the first sound starts SDL's audio; that is not what is measured here
    if (!device.isAvailable()) {
        state.SkipWithError("no audio output");
        return;
    }
    std::chrono::duration<double> wall{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        effects.wrongBuzz();
        wall += std::chrono::steady_clock::now() - start;
    }
    // A buzz is 2 passes of 340 ms; the ratio is its wall time over that.
    state.counters["ratio"] = wall.count() / (0.680 * static_cast<double>(state.iterations()));
    state.SetLabel(labelOf(state));
}
BENCHMARK(BM_WrongBuzz)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"driver", "perPass"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

// One pass of a single 10 ms tone: what opening, starting, waiting and closing cost around it.
void BM_ShortPass(benchmark::State& state)
{
    const DriverChoice driver{state.range(0)};
    SdlSoundDevice device{state.range(1) == 0 ? Lifetime::KeptOpen : Lifetime::PerPass};
    SteadyClock clock;
    TonePlayer player{device, clock};
    const Tone tone{1000_Hz, 10};
    player.playRun({&tone, 1});
    if (!device.isAvailable()) {
        state.SkipWithError("no audio output");
        return;
    }
    for (auto _ : state)
        player.playRun({&tone, 1});
    state.SetLabel(labelOf(state));
}
BENCHMARK(BM_ShortPass)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"driver", "perPass"})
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
