// How long building a session's problems takes: the whole start of a session (settings file read
// included), the pool build alone, and the pool build in each language of the word problems.
#include "core/ClockSeededRandom.h"
#include "engine/LanguageFileReader.h"
#include "engine/ProblemGenerator.h"
#include "engine/WordProblemFiles.h"
#include "session/SessionProblems.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quorbel {
namespace {

void BM_GenerateProblems(benchmark::State& run)
{
    // The process id in the name keeps two runs at the same time from sharing, and removing, each
    // other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("quorbel-bench-generate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "ini";
    // Binary mode keeps the \r\n as written on every platform. The temporary stream closes at the
    // end of this statement, so the text is in the file before the loop starts.
    std::ofstream(file, std::ios::binary) << "2,999,50\r\n";

    SessionState state;
    for (int op = 1; op <= 4; ++op)
        state.operationFlags[op] = 1;
    ClockSeededRandom random;
    for (auto _ : run) {
        generateProblems(state, random, file);
        benchmark::DoNotOptimize(state.problemPool);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GenerateProblems);

void BM_BuildProblemPool(benchmark::State& run)
{
    OperationFlags flags;
    for (int op = 1; op <= 4; ++op)
        flags[op] = 1;
    ClockSeededRandom random(1);
    for (auto _ : run) {
        // The same three numbers as in the other benchmark's file, handed over directly, so no
        // settings file is needed here.
        ProblemPool pool = buildProblemPool({2, 999, 50}, flags, random);
        benchmark::DoNotOptimize(pool);
    }
}
BENCHMARK(BM_BuildProblemPool);

// The pool in one language, its file read beforehand as the program reads it once.
void BM_BuildProblemPoolIn(benchmark::State& run, const char* code)
{
    const WordProblemLanguage language = *WordProblemLanguage::withCode(code);
    OperationFlags flags;
    for (int op = 1; op <= 4; ++op)
        flags[op] = 1;
    ClockSeededRandom random(1);
    for (auto _ : run) {
        ProblemPool pool = buildProblemPool({2, 999, 50}, flags, random, language);
        benchmark::DoNotOptimize(pool);
    }
}
BENCHMARK_CAPTURE(BM_BuildProblemPoolIn, en, "en");
BENCHMARK_CAPTURE(BM_BuildProblemPoolIn, de, "de");
BENCHMARK_CAPTURE(BM_BuildProblemPoolIn, fr, "fr");
BENCHMARK_CAPTURE(BM_BuildProblemPoolIn, es, "es");

// Reading every language file, as the program does at its first session.
void BM_ReadLanguageFiles(benchmark::State& run)
{
    for (auto _ : run) {
        for (const WordProblemFile& file : wordProblemFiles()) {
            LanguageCatalogue language = readLanguageFile(file.text, file.name);
            benchmark::DoNotOptimize(language);
        }
    }
}
BENCHMARK(BM_ReadLanguageFiles);

} // namespace
} // namespace quorbel
