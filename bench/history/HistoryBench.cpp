// The history against ten years of daily practice (3,650 sessions of 50 questions):
// - what recording costs the user-interface thread: each step of a question (shown, picked, NEXT QUESTION) handed to
//   the recorder while its writer thread writes into a copy of that store; the time of each call, with the longest;
// - reading the store's sessions, as the progress window does at its start;
// - the progress window: made, filled from the store and shown; a filter changed and the list shown again;
// - the CSV export of everything: into streams, into a folder as the two new files (flushed to the disk), and from
//   the window, with the longest time the window went unserved meanwhile;
// - sorting by a column and a name typed into the filter, at ten and thirty years, in the progress window and in
//   the lean reference (LeanSessionTable.h) in the same run, each until the table is painted again.
#include "GeneratedClass.h"
#include "GeneratedHistory.h"
#include "LeanSessionTable.h"

#include "history/HistoryReader.h"
#include "history/HistoryStore.h"
#include "history/HistoryWriter.h"
#include "history/SessionRecorder.h"
#include "history/SystemWallClock.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressWindow.h"
#include "progress/logic/ClassFileReading.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <malloc.h>
#include <unistd.h>

namespace quorbel::history::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SteadyClock final : public ISteadyClock {
public:
    Clock::time_point now() override { return Clock::now(); }
};

// A copy of the generated store of the run's own, removed at the end.
class StoreCopy {
public:
    StoreCopy()
        : folder_(fs::temp_directory_path() /
                  ("quorbel-bench-history-" + std::to_string(::getpid()) + "-" + std::to_string(++made_)))
    {
        fs::create_directories(folder_);
        fs::copy_file(generatedHistory(), file());
    }
    ~StoreCopy() { fs::remove_all(folder_); }
    StoreCopy(const StoreCopy&) = delete;
    StoreCopy& operator=(const StoreCopy&) = delete;
    fs::path file() const { return folder_ / "history.sqlite"; }

private:
    static inline int made_ = 0;
    fs::path folder_;
};

double microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

// One question's three steps on the user-interface thread; `which` says the step timed: 0 shown, 1 picked, 2 NEXT.
void recordingStep(benchmark::State& run, int which)
{
    StoreCopy store;
    SteadyClock steadyClock;
    SystemWallClock wallClock;
    HistoryWriter writer({.file = store.file()});
    SessionRecorder recorder(writer, steadyClock, wallClock);
    OperationFlags operations;
    operations[1] = operations[3] = 1;
    PoolRow row;
    row.text = "Patty counted 7 lobsters.  Beth counted 3 lobsters.  What is the sum of the  lobsters they counted?";
    row.choices = {10, 11, 12, 9};
    double longest = 0;
    double longestStart = 0;
    std::vector<double> times;
    int question = 0;
    for (auto _ : run) {
        if (question % 50 == 0) {
            const auto before = Clock::now();
            recorder.sessionStarted({1, 9, 50}, operations);
            // The first one starts the writer thread.
            const double started = microseconds(Clock::now() - before);
            longestStart = std::max(longestStart, started);
        }
        ++question;
        const std::array<Clock::time_point, 4> at = [&] {
            std::array<Clock::time_point, 4> t{};
            t[0] = Clock::now();
            recorder.questionShown(question % 50 + 1, row, row.choices, Answer::A);
            t[1] = Clock::now();
            recorder.answerPicked(Answer::B);
            t[2] = Clock::now();
            recorder.nextQuestionChosen();
            t[3] = Clock::now();
            return t;
        }();
        const auto index = static_cast<std::size_t>(which);
        const double spent = microseconds(at.at(index + 1) - at.at(index));
        run.SetIterationTime(spent / 1e6);
        times.push_back(spent);
        longest = std::max(longest, spent);
        // A child's pace is a pick every few seconds; this keeps the writer busy without letting its queue overflow.
        if (question % 200 == 0) {
            writer.waitUntilWritten(std::chrono::seconds(10));
        }
    }
    std::sort(times.begin(), times.end());
    run.counters["max_us"] = longest;
    run.counters["session_start_max_us"] = longestStart;
    run.counters["p99_us"] = times.empty() ? 0 : times[times.size() * 99 / 100];
    run.counters["dropped"] = static_cast<double>(writer.status().dropped);
}

void BM_RecordQuestionShown(benchmark::State& run)
{
    recordingStep(run, 0);
}
void BM_RecordPick(benchmark::State& run)
{
    recordingStep(run, 1);
}
void BM_RecordNextQuestion(benchmark::State& run)
{
    recordingStep(run, 2);
}
BENCHMARK(BM_RecordQuestionShown)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordPick)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordNextQuestion)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_ReadSessions(benchmark::State& run)
{
    const fs::path file = generatedHistory();
    for (auto _ : run) {
        const auto store = HistoryStore::openForReading(file);
        benchmark::DoNotOptimize(store->sessions());
    }
}
BENCHMARK(BM_ReadSessions)->Unit(benchmark::kMillisecond);

void BM_ExportEverythingAsCsv(benchmark::State& run)
{
    progress::HistoryCollection collection;
    collection.addHistory(HistoryReader::open(generatedHistory()));
    std::vector<const progress::CollectedSession*> all;
    for (const progress::CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    const fs::path folder = fs::temp_directory_path() / ("quorbel-bench-export-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::size_t bytes = 0;
    for (auto _ : run) {
        std::ofstream sessions(folder / "sessions.csv", std::ios::binary | std::ios::trunc);
        std::ofstream questions(folder / "questions.csv", std::ios::binary | std::ios::trunc);
        progress::exportHistoryCsv(collection, all, sessions, questions);
        sessions.close();
        questions.close();
        bytes = fs::file_size(folder / "sessions.csv") + fs::file_size(folder / "questions.csv");
    }
    run.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
    fs::remove_all(folder);
}
BENCHMARK(BM_ExportEverythingAsCsv)->Unit(benchmark::kMillisecond);

// A folder of the run's own, removed at the end.
class ExportFolder {
public:
    ExportFolder() : folder_(fs::temp_directory_path() / ("quorbel-bench-export-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder_);
    }
    ~ExportFolder() { fs::remove_all(folder_); }
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;
    const fs::path& path() const { return folder_; }
    void empty() const
    {
        for (const fs::directory_entry& file : fs::directory_iterator(folder_)) {
            fs::remove(file.path());
        }
    }

private:
    fs::path folder_;
};

void BM_ExportEverythingIntoAFolder(benchmark::State& run)
{
    progress::HistoryCollection collection;
    collection.addHistory(HistoryReader::open(generatedHistory()));
    std::vector<const progress::CollectedSession*> all;
    for (const progress::CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    const ExportFolder folder;
    for (auto _ : run) {
        const progress::CsvExport written = progress::exportCsvFiles(collection, all, folder.path(), "2026-12-24");
        if (written.sessionsFile.empty()) {
            run.SkipWithError(written.failure.c_str());
            return;
        }
        run.PauseTiming();
        folder.empty();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_ExportEverythingIntoAFolder)->Unit(benchmark::kMillisecond);

class NoDialogs final : public progress::IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget*, const QString&) override { return {}; }
    QString chooseClassFolder(QWidget*, const QString&) override { return {}; }
    QString chooseExportFolder(QWidget*, const QString&) override { return {}; }
    void showMessage(QWidget*, Icon, const QString&) override {}
};

// Exports into the given folder.
class ExportDialogs final : public progress::IProgressDialogs {
public:
    explicit ExportDialogs(QString folder) : folder_(std::move(folder)) {}
    QStringList chooseHistoryFiles(QWidget*, const QString&) override { return {}; }
    QString chooseClassFolder(QWidget*, const QString&) override { return {}; }
    QString chooseExportFolder(QWidget*, const QString&) override { return folder_; }
    void showMessage(QWidget*, Icon, const QString& text) override { lastMessage = text; }
    QString lastMessage;

private:
    QString folder_;
};

class NoPrinter final : public progress::IReportPrinter {
public:
    PrintOutcome print(const QString&) override { return PrintOutcome::failed({}); }
};

progress::ProgressWindow::Services services(progress::IProgressDialogs& dialogs, NoPrinter& printer)
{
    return {dialogs, printer, [] { return QString(); }, [] { return QStringLiteral("2026-12-24"); }};
}

// Until the window has painted what it shows.
void untilPainted(QWidget& window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

// The window with the store's sessions, shown and painted; false (and the run skipped) when it never shows.
bool shownWith(progress::ProgressWindow& window, const StoreCopy& store, benchmark::State& run)
{
    window.openOwnHistory(store.file());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return !window.isReading(); }, 60000)) {
        run.SkipWithError("the window never showed");
        return false;
    }
    untilPainted(window);
    return true;
}

void BM_ProgressWindowShown(benchmark::State& run)
{
    StoreCopy store;
    NoDialogs dialogs;
    NoPrinter printer;
    for (auto _ : run) {
        progress::ProgressWindow window(services(dialogs, printer));
        window.openOwnHistory(store.file());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return !window.isReading(); }, 60000)) {
            run.SkipWithError("the window never showed");
        }
        untilPainted(window);
        benchmark::DoNotOptimize(window.sessionsTable()->model()->rowCount());
    }
}
BENCHMARK(BM_ProgressWindowShown)->Unit(benchmark::kMillisecond);

// A filter of the given kind: 0 a name, 1 a year, 2 an operation; each run alternates with the empty filter, and
// both are counted.
void BM_ProgressFilter(benchmark::State& run)
{
    StoreCopy store;
    NoDialogs dialogs;
    NoPrinter printer;
    progress::ProgressWindow window(services(dialogs, printer));
    if (!shownWith(window, store, run)) {
        return;
    }
    progress::SessionFilter filter;
    switch (run.range(0)) {
    case 0:
        filter.nameContains = "robin";
        break;
    case 1:
        filter.from = std::chrono::year(2020) / 1 / 1;
        filter.to = std::chrono::year(2020) / 12 / 31;
        break;
    default:
        filter.operation = Operation::Division;
        break;
    }
    bool filtered = false;
    for (auto _ : run) {
        filtered = !filtered;
        window.setFilter(filtered ? filter : progress::SessionFilter{});
        untilPainted(window);
    }
    run.counters["shown"] = window.sessionsTable()->model()->rowCount();
}
BENCHMARK(BM_ProgressFilter)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Export CSV… in the window with ten years shown: how long it takes, and the longest time between two ticks of a
// 10 ms timer meanwhile (how long the window went unserved).
void BM_ExportFromTheWindow(benchmark::State& run)
{
    StoreCopy store;
    const ExportFolder folder;
    ExportDialogs dialogs(QString::fromStdString(folder.path().string()));
    NoPrinter printer;
    progress::ProgressWindow window(services(dialogs, printer));
    if (!shownWith(window, store, run)) {
        return;
    }
    qint64 longestPause = 0;
    for (auto _ : run) {
        QElapsedTimer sinceTick;
        QTimer ticking;
        QObject::connect(&ticking, &QTimer::timeout, &ticking,
                         [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
        ticking.start(10);
        sinceTick.start();
        window.exportCsv();
        longestPause = std::max(longestPause, sinceTick.elapsed());
        run.PauseTiming();
        if (!dialogs.lastMessage.contains(QStringLiteral("sessions were exported"))) {
            run.SkipWithError(dialogs.lastMessage.toUtf8().constData());
            return;
        }
        folder.empty();
        run.ResumeTiming();
    }
    run.counters["longest_pause_ms"] = static_cast<double>(longestPause);
}
BENCHMARK(BM_ExportFromTheWindow)->Unit(benchmark::kMillisecond);

// Until what changed is painted, as the window paints it of its own accord.
void untilChangesPainted()
{
    QCoreApplication::processEvents();
}

// The table's sessions: ten years (0) or thirty (1).
const fs::path& yearsOfHistory(int which)
{
    static const fs::path files[2] = {generatedHistory(), generatedHistory(3 * tenYearsOfSessions)};
    return files[which];
}

// A table to sort and filter: the progress window's (0) or the lean reference's (1), shown with the history of
// `years`; what the benchmark needs of it.
struct TableUnderTest {
    virtual ~TableUnderTest() = default;
    virtual QWidget& window() = 0;
    virtual QTableView& table() = 0;
    virtual QLineEdit& nameEdit() = 0;
    bool ready = false;
};

class ProgressTable final : public TableUnderTest {
public:
    explicit ProgressTable(const fs::path& file)
        : copy_(file), window_({dialogs_, printer_, [] { return QString(); }, [] { return QStringLiteral("x"); }})
    {
        window_.openOwnHistory(copy_.file());
        window_.show();
        ready = QTest::qWaitForWindowExposed(&window_) && QTest::qWaitFor([&] { return !window_.isReading(); }, 60000);
        untilPainted(window_);
    }
    QWidget& window() override { return window_; }
    QTableView& table() override { return *window_.sessionsTable(); }
    QLineEdit& nameEdit() override { return *window_.nameFilter(); }

private:
    class Copy {
    public:
        explicit Copy(const fs::path& file)
            : folder_(fs::temp_directory_path() / ("quorbel-bench-table-" + std::to_string(::getpid())))
        {
            fs::create_directories(folder_);
            fs::copy_file(file, this->file(), fs::copy_options::overwrite_existing);
        }
        ~Copy() { fs::remove_all(folder_); }
        fs::path file() const { return folder_ / "history.sqlite"; }

    private:
        fs::path folder_;
    };
    Copy copy_;
    NoDialogs dialogs_;
    NoPrinter printer_;
    progress::ProgressWindow window_;
};

class LeanTable final : public TableUnderTest {
public:
    explicit LeanTable(const fs::path& file)
        : window_(quorbel::bench::readLeanSessions({QString::fromStdString(file.string())}))
    {
        window_.show();
        ready = QTest::qWaitForWindowExposed(&window_);
        untilPainted(window_);
    }
    QWidget& window() override { return window_; }
    QTableView& table() override { return *window_.table(); }
    QLineEdit& nameEdit() override { return *window_.nameEdit(); }

private:
    quorbel::bench::LeanSessionWindow window_;
};

std::unique_ptr<TableUnderTest> tableUnderTest(int kind, int years)
{
    if (kind == 0) {
        return std::make_unique<ProgressTable>(yearsOfHistory(years));
    }
    return std::make_unique<LeanTable>(yearsOfHistory(years));
}

const char* const tableNames[2] = {"quorbel-progress", "lean reference"};
const char* const yearNames[2] = {"10 years", "30 years"};

// Sorted by the name, the percentage and the start in turn (the columns 2, 7 and 0 of both tables), each time
// painted (what changed, as the window paints it).
void BM_SortByAColumn(benchmark::State& run)
{
    const auto table = tableUnderTest(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    run.SetLabel(std::string(tableNames[run.range(0)]) + ", " + yearNames[run.range(1)]);
    if (!table->ready) {
        run.SkipWithError("the table never showed");
        return;
    }
    constexpr std::array<int, 3> columns{2, 7, 0};
    std::size_t turn = 0;
    for (auto _ : run) {
        table->table().sortByColumn(columns.at(turn % columns.size()),
                                    turn % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        ++turn;
        untilChangesPainted();
    }
}
BENCHMARK(BM_SortByAColumn)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A name typed into the filter, a letter at a time, and cleared again: each change painted.
void BM_NameFilter(benchmark::State& run)
{
    const auto table = tableUnderTest(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    run.SetLabel(std::string(tableNames[run.range(0)]) + ", " + yearNames[run.range(1)]);
    if (!table->ready) {
        run.SkipWithError("the table never showed");
        return;
    }
    const QString name = QStringLiteral("robin");
    int at = 0;
    for (auto _ : run) {
        table->nameEdit().setText(name.left(at % (name.size() + 1)));
        ++at;
        untilChangesPainted();
    }
    run.counters["shown"] = table->table().model()->rowCount();
}
BENCHMARK(BM_NameFilter)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The class's 30 history files read as the window reads them for its list, on its reading thread (readClassFiles),
// with the memory that holds them afterwards.
void BM_ReadTheClassFiles(benchmark::State& run)
{
    progress::ClassFileRequest request;
    for (int child = 0; child < classSize; ++child) {
        request.files.push_back(generatedClass() / pupilName(child) / "history.sqlite");
    }
    const std::atomic<bool> cancel{false};
    std::size_t sessions = 0;
    double heldMiB = 0;
    double readersMiB = 0;
    for (auto _ : run) {
        const std::size_t before = mallinfo2().uordblks;
        progress::ClassFilesRead read = progress::readClassFiles(request, cancel, [](double) {});
        run.PauseTiming();
        const std::size_t held = mallinfo2().uordblks;
        sessions = 0;
        for (progress::ReadClassFile& file : read.files) {
            sessions += file.historySessions.size();
            file.history.reset();
        }
        heldMiB = static_cast<double>(held - before) / (1 << 20);
        readersMiB = static_cast<double>(held - mallinfo2().uordblks) / (1 << 20);
        run.ResumeTiming();
    }
    run.counters["sessions"] = static_cast<double>(sessions);
    // The heap the files read hold, and of it the readers kept open for the sessions' questions.
    run.counters["held_MiB"] = heldMiB;
    run.counters["readers_MiB"] = readersMiB;
}
BENCHMARK(BM_ReadTheClassFiles)->Unit(benchmark::kMillisecond);

// The facts view, the class table and the charts drawn as their tab is chosen, with the facts worked out already:
// from the tab chosen to the tab painted. Of the class of 30 (its school year, all children together and one child)
// and of one child's ten years.
struct ViewCase {
    const char* name;
    bool wholeClass;
    const char* child; // none: all together
};
const ViewCase viewCases[] = {{"class of 30, all together", true, nullptr},
                              {"class of 30, one child", true, "Pupil 07"},
                              {"ten years of one child", false, nullptr}};

void BM_ViewShown(benchmark::State& run)
{
    const auto tab = static_cast<progress::ProgressWindow::Tab>(run.range(0));
    const ViewCase& shown = viewCases[run.range(1)];
    run.SetLabel(std::string(tab == progress::ProgressWindow::FactsTab   ? "facts view"
                             : tab == progress::ProgressWindow::ClassTab ? "class table"
                                                                         : "charts") +
                 ", " + shown.name);
    StoreCopy store;
    NoDialogs dialogs;
    NoPrinter printer;
    progress::ProgressWindow window(services(dialogs, printer));
    progress::SessionFilter filter;
    if (shown.wholeClass) {
        window.addFolder(QString::fromStdString(generatedClass().string()));
        filter.from = std::chrono::year(2025) / 9 / 1;
        filter.to = std::chrono::year(2026) / 6 / 30;
    } else {
        window.openOwnHistory(store.file());
        filter.from = std::chrono::year(2017) / 1 / 1;
        filter.to = std::chrono::year(2026) / 12 / 31;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return !window.isReading() && !window.isWorkingOutFacts(); }, 120000)) {
        run.SkipWithError("the window never showed its facts");
        return;
    }
    if (shown.child != nullptr) {
        filter.child = shown.child;
    }
    untilChangesPainted();
    for (auto _ : run) {
        run.PauseTiming();
        window.setFilter(filter); // what the views show is to be drawn anew
        window.showTab(progress::ProgressWindow::SessionTab);
        untilChangesPainted();
        run.ResumeTiming();
        window.showTab(tab);
        untilChangesPainted();
    }
}
BENCHMARK(BM_ViewShown)
    ->ArgsProduct({{progress::ProgressWindow::FactsTab, progress::ProgressWindow::ClassTab,
                    progress::ProgressWindow::ChartsTab},
                   {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Open class folder…: a class of 30 histories of 200 sessions in a folder a child, from the request to the list
// shown and to the facts worked out, with how often the progress bar moved meanwhile.
void BM_OpenClassFolder(benchmark::State& run)
{
    NoDialogs dialogs;
    NoPrinter printer;
    const QString folder = QString::fromStdString(generatedClass().string());
    double listMs = 0;
    double factsMs = 0;
    int steps = 0;
    for (auto _ : run) {
        progress::ProgressWindow window(services(dialogs, printer));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            run.SkipWithError("the window never showed");
            return;
        }
        steps = 0;
        QObject::connect(window.readingProgress(), &QProgressBar::valueChanged, &window, [&] { ++steps; });
        QElapsedTimer since;
        since.start();
        window.addFolder(folder);
        if (!QTest::qWaitFor([&] { return !window.isReading(); }, 60000)) {
            run.SkipWithError("the class was never read");
            return;
        }
        listMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
        if (!QTest::qWaitFor([&] { return !window.isWorkingOutFacts(); }, 60000)) {
            run.SkipWithError("the facts were never worked out");
            return;
        }
        factsMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
    }
    run.counters["list_ms"] = listMs;
    run.counters["facts_ms"] = factsMs;
    run.counters["progress_steps"] = steps;
}
BENCHMARK(BM_OpenClassFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace quorbel::history::bench
