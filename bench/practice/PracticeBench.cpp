// What practice costs against ten years of daily sessions (3,650 of 50 questions, generated once into the temporary
// folder, as bench/history has them):
// - the reading, on the practice reader's thread: the setting, the newest 400 sessions with their questions, the
//   fact table and each fact's candidate;
// - the mixing at NEXT, on the user-interface thread: the choice of facts from what was read and their rows put into
//   a pool just built (half of it, all four operations, the range 1 to 28).
#include "GeneratedHistory.h"

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "facts/PracticeMix.h"
#include "facts/PracticePlan.h"
#include "facts/PracticeReader.h"
#include "facts/StorePracticeHistory.h"
#include "session/SessionProblems.h"

#include <benchmark/benchmark.h>

namespace quorbel::bench {
namespace {

using namespace std::chrono_literals;

facts::PracticeReading readTenYears()
{
    facts::PracticeReader reader(std::make_shared<facts::StorePracticeHistory>(history::bench::generatedHistory()),
                                 std::make_shared<SteadyClock>(), {.within = 60s});
    if (!reader.waitUntilEnded(120s) || reader.status() != facts::PracticeReader::Status::Ready) {
        throw std::runtime_error("the history was not read: " + reader.failure());
    }
    return *reader.take();
}

void BM_ReadingTheHistoryForPractice(benchmark::State& run)
{
    history::bench::generatedHistory();
    for (auto _ : run) {
        benchmark::DoNotOptimize(readTenYears());
    }
}
BENCHMARK(BM_ReadingTheHistoryForPractice)->Unit(benchmark::kMillisecond);

void BM_MixingPracticeAtNext(benchmark::State& run)
{
    const facts::PracticeReading reading = readTenYears();
    SessionState state;
    for (int op = 1; op <= 4; ++op) {
        state.operationFlags[op] = 1;
    }
    ClockSeededRandom random(11);
    generateProblems(state, random, LoadedSettings{{1, 28, 50}});
    const ProblemPool designed = state.problemPool;
    std::size_t rows = 0;
    for (auto _ : run) {
        state.problemPool = designed;
        const facts::PracticePlan plan =
            facts::planPractice(reading.candidates, reading.setting, {state.operationFlags, state.settings});
        facts::applyPractice(state.problemPool, plan, random);
        rows = plan.rows.size();
        benchmark::DoNotOptimize(state.problemPool);
    }
    run.counters["facts read"] = static_cast<double>(reading.candidates.size());
    run.counters["rows mixed in"] = static_cast<double>(rows);
}
BENCHMARK(BM_MixingPracticeAtNext)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorbel::bench

BENCHMARK_MAIN();
