// The facts, the class table and the trends against a class's school year (30 children × 200 sessions of 50
// questions, 300,000 questions) and against one child's ten years (3,650 sessions of 50, 182,500 questions), both
// generated once into the temporary folder:
// - the fact table made from the sessions read (as once at load, off the user-interface thread), with its bytes an
//   attempt and the heap it holds; and the same with the reading of the history files;
// - what each view asks of it once it is made: one child's facts of an operation, its grid, the facts that keep
//   going wrong, the class's facts together, the class table, the trend with its words.
#include "GeneratedClass.h"
#include "GeneratedHistory.h"

#include "facts/FactGrid.h"
#include "facts/FactSummary.h"
#include "facts/FactTable.h"
#include "facts/FactTableBuilder.h"
#include "facts/KeepsGoingWrong.h"
#include "history/HistoryStore.h"
#include "progress/logic/ClassTable.h"
#include "progress/logic/TrendReading.h"
#include "progress/logic/TrendSeries.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace quorbel::history::bench {
namespace {

namespace fs = std::filesystem;
using facts::FactQuery;
using facts::FactTable;
using facts::FactTableBuilder;

struct LoadedSession {
    facts::SessionInput input;
    std::vector<QuestionRecord> questions;
};

// The history files: the class's, a child a folder; or the one child's ten years.
std::vector<std::pair<std::string, fs::path>> historyFiles(int which)
{
    if (which == 1) {
        return {{"Sam", generatedHistory()}};
    }
    std::vector<std::pair<std::string, fs::path>> files;
    for (int child = 0; child < classSize; ++child) {
        files.emplace_back(pupilName(child), generatedClass() / pupilName(child) / "history.sqlite");
    }
    return files;
}

// Reads the files' sessions with their questions into `visit`: each session added before its questions.
template <typename AddSession, typename AddQuestion>
void readHistories(int which, AddSession addSession, AddQuestion addQuestion)
{
    for (const auto& [child, file] : historyFiles(which)) {
        const auto store = HistoryStore::openForReading(file);
        std::unordered_map<std::string, facts::SessionKey> keys;
        for (const SessionRecord& session : store->sessions()) {
            keys.emplace(session.uuid, addSession(facts::sessionInputOf(session, child)));
        }
        std::string lastUuid;
        facts::SessionKey key = 0;
        store->forEachQuestion([&](const std::string& uuid, const QuestionRecord& question) {
            if (uuid != lastUuid) {
                lastUuid = uuid;
                key = keys.at(uuid);
            }
            addQuestion(key, question);
        });
    }
}

// The sessions read once, kept in memory (their sentences aside, which the table does not read).
const std::vector<LoadedSession>& loaded(int which)
{
    static std::vector<LoadedSession> sessions[2];
    std::vector<LoadedSession>& these = sessions[which];
    if (these.empty()) {
        readHistories(
            which,
            [&](facts::SessionInput input) {
                these.push_back({std::move(input), {}});
                return static_cast<facts::SessionKey>(these.size() - 1);
            },
            [&](facts::SessionKey key, const QuestionRecord& question) {
                these[key].questions.push_back(question);
                these[key].questions.back().sentence.clear();
            });
    }
    return these;
}

FactTable built(const std::vector<LoadedSession>& sessions, FactTableBuilder& builder)
{
    for (const LoadedSession& session : sessions) {
        const facts::SessionKey key = builder.addSession(session.input);
        for (const QuestionRecord& question : session.questions) {
            builder.addQuestion(key, question);
        }
    }
    return builder.build();
}

const FactTable& table(int which)
{
    static FactTable tables[2];
    static bool made[2] = {false, false};
    if (!made[which]) {
        FactTableBuilder builder;
        tables[which] = built(loaded(which), builder);
        made[which] = true;
    }
    return tables[which];
}

double mebibytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1 << 20);
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

const char* const caseNames[2] = {"class of 30 x 200 x 50", "ten years of one child"};

void BM_BuildFactTable(benchmark::State& run)
{
    const int which = static_cast<int>(run.range(0));
    const std::vector<LoadedSession>& sessions = loaded(which);
    run.SetLabel(caseNames[which]);
    std::size_t attempts = 0;
    std::size_t tableBytes = 0;
    std::size_t tableHeap = 0;
    std::size_t builderHeap = 0;
    for (auto _ : run) {
        const std::size_t before = heapInUse();
        FactTableBuilder builder;
        for (const LoadedSession& session : sessions) {
            const facts::SessionKey key = builder.addSession(session.input);
            for (const QuestionRecord& question : session.questions) {
                builder.addQuestion(key, question);
            }
        }
        builderHeap = heapInUse() - before;
        const FactTable made = builder.build();
        tableHeap = heapInUse() - before;
        attempts = made.attemptCount();
        tableBytes = made.bytesUsed();
        benchmark::DoNotOptimize(made.facts().data());
    }
    run.counters["attempts"] = static_cast<double>(attempts);
    run.counters["bytes_per_attempt"] = static_cast<double>(tableBytes) / static_cast<double>(attempts);
    run.counters["table_MiB"] = mebibytes(tableBytes);
    run.counters["table_heap_MiB"] = mebibytes(tableHeap);
    // While it is made, the builder's gatherings and the table are both held.
    run.counters["peak_MiB"] = mebibytes(builderHeap + tableHeap);
}
BENCHMARK(BM_BuildFactTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadAndBuildFactTable(benchmark::State& run)
{
    const int which = static_cast<int>(run.range(0));
    run.SetLabel(caseNames[which]);
    historyFiles(which); // generated before the clock runs
    for (auto _ : run) {
        FactTableBuilder builder;
        readHistories(
            which, [&](facts::SessionInput input) { return builder.addSession(std::move(input)); },
            [&](facts::SessionKey key, const QuestionRecord& question) { builder.addQuestion(key, question); });
        const FactTable made = builder.build();
        benchmark::DoNotOptimize(made.facts().data());
    }
}
BENCHMARK(BM_ReadAndBuildFactTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A child in the middle of the class, or the one child.
FactQuery oneChild(const FactTable& made)
{
    return FactQuery().ofChild(made.childNamed(made.children().size() > 1 ? pupilName(14) : "Sam"));
}

FactQuery multiplication(FactQuery query)
{
    return query.ofOperations(facts::OperationSet::only(Operation::Multiplication));
}

std::chrono::local_days lastDayOf(const FactTable& made)
{
    return made.sessions().back().day;
}

void BM_FactsOfOneChild(benchmark::State& run)
{
    const FactTable& made = table(static_cast<int>(run.range(0)));
    run.SetLabel(caseNames[run.range(0)]);
    const FactQuery query = multiplication(oneChild(made));
    std::vector<facts::FactSummary> summaries;
    for (auto _ : run) {
        summaries = facts::factSummaries(made, query);
        benchmark::DoNotOptimize(summaries.data());
    }
    run.counters["facts"] = static_cast<double>(summaries.size());
    for (const facts::FactState state :
         {facts::FactState::NeedsPractice, facts::FactState::GettingThere, facts::FactState::Known}) {
        run.counters[std::string(facts::stateName(state))] = static_cast<double>(std::count_if(
            summaries.begin(), summaries.end(), [&](const facts::FactSummary& each) { return each.state == state; }));
    }
}
BENCHMARK(BM_FactsOfOneChild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FactsOfOneChildInItsLastYear(benchmark::State& run)
{
    const FactTable& made = table(static_cast<int>(run.range(0)));
    run.SetLabel(caseNames[run.range(0)]);
    const FactQuery query = oneChild(made).from(lastDayOf(made) - std::chrono::days(364)).until(lastDayOf(made));
    for (auto _ : run) {
        benchmark::DoNotOptimize(facts::factSummaries(made, query).data());
    }
}
BENCHMARK(BM_FactsOfOneChildInItsLastYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FactGridOfOneChild(benchmark::State& run)
{
    const FactTable& made = table(static_cast<int>(run.range(0)));
    run.SetLabel(caseNames[run.range(0)]);
    const FactQuery query = oneChild(made);
    std::size_t cells = 0;
    for (auto _ : run) {
        const facts::FactGrid grid = facts::factGrid(made, Operation::Multiplication, query);
        cells = grid.cells.size();
        benchmark::DoNotOptimize(grid.cells.data());
    }
    run.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_FactGridOfOneChild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KeepsGoingWrongOfOneChild(benchmark::State& run)
{
    const FactTable& made = table(static_cast<int>(run.range(0)));
    run.SetLabel(caseNames[run.range(0)]);
    const FactQuery query = oneChild(made);
    std::size_t facts = 0;
    for (auto _ : run) {
        const auto trouble = facts::keepsGoingWrong(made, query, lastDayOf(made));
        facts = trouble.size();
        benchmark::DoNotOptimize(trouble.data());
    }
    run.counters["facts"] = static_cast<double>(facts);
}
BENCHMARK(BM_KeepsGoingWrongOfOneChild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FactsOfTheClassTogether(benchmark::State& run)
{
    const FactTable& made = table(0);
    for (auto _ : run) {
        benchmark::DoNotOptimize(facts::factSummaries(made, FactQuery()).data());
    }
}
BENCHMARK(BM_FactsOfTheClassTogether)->Unit(benchmark::kMillisecond);

// 0: the last four weeks; 1: the whole of the history as the period.
void BM_ClassTable(benchmark::State& run)
{
    const int which = static_cast<int>(run.range(0));
    const FactTable& made = table(which);
    run.SetLabel(std::string(caseNames[which]) + (run.range(1) == 0 ? ", last four weeks" : ", everything"));
    const progress::Period period = run.range(1) == 0 ? progress::periodOf(std::nullopt, std::nullopt, lastDayOf(made))
                                                      : progress::Period{made.sessions().front().day, lastDayOf(made)};
    for (auto _ : run) {
        const progress::ClassTable rows = progress::classTable(made, period);
        benchmark::DoNotOptimize(rows.children.data());
    }
}
BENCHMARK(BM_ClassTable)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The chart of everything, its step chosen from the span (by month for both), with a reading for each line; 0 the
// class together, 1 the one child.
void BM_TrendWithItsWords(benchmark::State& run)
{
    const int which = static_cast<int>(run.range(0));
    const FactTable& made = table(which);
    run.SetLabel(caseNames[which]);
    std::size_t points = 0;
    for (auto _ : run) {
        const progress::Trend trend = progress::trendOf(made, FactQuery());
        points = 0;
        for (const progress::TrendLine& line : trend.lines) {
            points += line.points.size();
            benchmark::DoNotOptimize(progress::readingText(progress::readingOf(line, trend.step, lastDayOf(made))));
        }
    }
    run.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_TrendWithItsWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same by session, the most points a chart can have.
void BM_TrendBySession(benchmark::State& run)
{
    const int which = static_cast<int>(run.range(0));
    const FactTable& made = table(which);
    run.SetLabel(caseNames[which]);
    for (auto _ : run) {
        benchmark::DoNotOptimize(progress::trendOf(made, FactQuery(), progress::TrendStep::Session).lines.data());
    }
}
BENCHMARK(BM_TrendBySession)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorbel::history::bench

BENCHMARK_MAIN();
