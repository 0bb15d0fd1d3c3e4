#pragma once

#include "history/HistoryEvent.h"
#include "history/HistoryStore.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressWindow.h"

#include <QTest>
#include <QTextDocument>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quorbel::progress::testing {

// Answers the window's questions from a script and keeps its messages.
class ScriptedProgressDialogs final : public IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget*, const QString& folder) override
    {
        ++filesAsked;
        beganIn.push_back(folder);
        return take(files);
    }
    QString chooseClassFolder(QWidget*, const QString& folder) override
    {
        beganIn.push_back(folder);
        return classFolders.empty() ? QString() : take(classFolders);
    }
    QString chooseExportFolder(QWidget*, const QString&) override
    {
        ++foldersAsked;
        return folders.empty() ? QString() : take(folders);
    }
    void showMessage(QWidget*, Icon icon, const QString& text) override { messages.push_back({icon, text}); }

    struct Message {
        Icon icon;
        QString text;
    };
    std::deque<QStringList> files;
    std::deque<QString> classFolders;
    std::deque<QString> folders;
    // The folder each file or folder dialog began in.
    std::vector<QString> beganIn;
    std::vector<Message> messages;
    int filesAsked = 0;
    int foldersAsked = 0;

private:
    template <typename T>
    static T take(std::deque<T>& queue)
    {
        if (queue.empty()) {
            return {};
        }
        // Copied out first, since pop_front() destroys the element.
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Until the window has read and shown every file asked for; false if that takes longer than a generous bound.
inline bool waitForReading(ProgressWindow& window)
{
    return QTest::qWaitFor([&] { return !window.isReading(); }, 60000);
}

// A reading of class files that the test holds once it is told to: until then, and for the own history, files are
// read as the window reads them; then a request tells half its progress, and waits until the test hands it its
// result or, if it heeds one, for a cancel. All it
// shares with the test it owns with it, so that it may outlive a window and a test.
class HeldReading {
public:
    explicit HeldReading(bool heedsCancel = true) { shared_->heedsCancel = heedsCancel; }

    ProgressWindow::Services withIt(ProgressWindow::Services services) const
    {
        services.readFiles = [shared = shared_](const ClassFileRequest& request, const std::atomic<bool>& cancel,
                                                const std::function<void(double)>& progress) {
            std::unique_lock lock(shared->mutex);
            if (!shared->holding || !request.ownHistory.empty()) {
                lock.unlock();
                return readClassFiles(request, cancel, progress);
            }
            progress(0.5);
            shared->started = true;
            while (!shared->result && !(shared->heedsCancel && cancel.load())) {
                shared->changed.wait_for(lock, std::chrono::milliseconds(10));
            }
            ClassFilesRead read;
            read.cancelled = !shared->result;
            if (shared->result) {
                read = std::move(*shared->result);
            }
            shared->ended = true;
            shared->changed.notify_all();
            return read;
        };
        return services;
    }
    void hold()
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->holding = true;
    }
    void release(ClassFilesRead result)
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->result = std::make_unique<ClassFilesRead>(std::move(result));
        shared_->changed.notify_all();
    }
    bool started() const
    {
        const std::lock_guard lock(shared_->mutex);
        return shared_->started;
    }
    bool waitUntilEnded() const
    {
        std::unique_lock lock(shared_->mutex);
        return shared_->changed.wait_for(lock, std::chrono::seconds(30), [&] { return shared_->ended; });
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::unique_ptr<ClassFilesRead> result;
        bool heedsCancel = true;
        bool holding = false;
        bool started = false;
        bool ended = false;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// The making of the window's fact tables, held once the test tells it to: until then, and after a release, tables are
// made as the window makes them; held, a making waits until the test releases it or, if it heeds one, for a cancel.
// All it shares with the test it owns with it, so that it may outlive a window and a test.
class HeldFacts {
public:
    explicit HeldFacts(bool heedsCancel = true) { shared_->heedsCancel = heedsCancel; }

    ProgressWindow::Services withIt(ProgressWindow::Services services) const
    {
        services.makeFacts = [shared = shared_](const FactSources& sources, const std::atomic<bool>& cancel,
                                                const std::function<void(double)>& progress) {
            std::unique_lock lock(shared->mutex);
            ++shared->started;
            shared->changed.notify_all();
            while (shared->holding && !(shared->heedsCancel && cancel.load())) {
                shared->changed.wait_for(lock, std::chrono::milliseconds(10));
            }
            lock.unlock();
            MadeFactTable made = makeFactTable(sources, cancel, progress);
            lock.lock();
            ++shared->ended;
            shared->changed.notify_all();
            return made;
        };
        return services;
    }
    void hold()
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->holding = true;
    }
    void release()
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->holding = false;
        shared_->changed.notify_all();
    }
    // How many makings have begun, and ended.
    int started() const
    {
        const std::lock_guard lock(shared_->mutex);
        return shared_->started;
    }
    bool waitUntilEnded(int count) const
    {
        std::unique_lock lock(shared_->mutex);
        return shared_->changed.wait_for(lock, std::chrono::seconds(30), [&] { return shared_->ended >= count; });
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool heedsCancel = true;
        bool holding = false;
        int started = 0;
        int ended = 0;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// A piece of work the window runs on a worker, held there until the test releases it, then done as the window does
// it. All it shares with the test it owns with it, so that it may outlive a window.
class HeldWork {
public:
    bool started() const
    {
        const std::lock_guard lock(gate_->mutex);
        return gate_->started;
    }
    bool ended() const
    {
        const std::lock_guard lock(gate_->mutex);
        return gate_->ended;
    }
    void release()
    {
        const std::lock_guard lock(gate_->mutex);
        gate_->released = true;
        gate_->changed.notify_all();
    }

protected:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool started = false;
        bool released = false;
        bool ended = false;

        // On the worker: the work, once released.
        template <typename Work>
        auto pass(Work work)
        {
            std::unique_lock lock(mutex);
            started = true;
            changed.wait(lock, [&] { return released; });
            lock.unlock();
            auto done = work();
            lock.lock();
            ended = true;
            return done;
        }
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

// The export's writing, held.
class HeldExport : public HeldWork {
public:
    ProgressWindow::Services withIt(ProgressWindow::Services services) const
    {
        services.exportFiles = [gate = gate_](const HistoryCollection& collection,
                                              const std::vector<const CollectedSession*>& shown,
                                              const std::filesystem::path& folder, const std::string& date) {
            return gate->pass([&] { return exportCsvFiles(collection, shown, folder, date); });
        };
        return services;
    }
};

// The writing of the child's name and practice, held.
class HeldProfileWriting : public HeldWork {
public:
    ProgressWindow::Services withIt(ProgressWindow::Services services) const
    {
        services.writeProfile = [gate = gate_, write = services.writeProfile](const ProfileChange& change) {
            return gate->pass([&] { return write(change); });
        };
        return services;
    }
};

// The window's own parts (named, not Qt's) that are shown smaller than they ask to be: "name 80x20 of 92x20".
inline QStringList partsCutIn(QWidget& window)
{
    QStringList cut;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        const QSize needed = part->minimumSizeHint();
        const bool ours = !part->objectName().isEmpty() && !part->objectName().startsWith(QStringLiteral("qt_"));
        if (ours && part->isVisibleTo(&window) && needed.isValid() &&
            (part->width() < needed.width() || part->height() < needed.height())) {
            cut.append(QStringLiteral("%1 %2x%3 of %4x%5")
                           .arg(part->objectName())
                           .arg(part->width())
                           .arg(part->height())
                           .arg(needed.width())
                           .arg(needed.height()));
        }
    }
    return cut;
}

// Until the window has worked out the facts of what it shows; false if that takes longer than a generous bound.
inline bool waitForFacts(ProgressWindow& window)
{
    return QTest::qWaitFor([&] { return !window.isReading() && !window.isWorkingOutFacts(); }, 60000);
}

// Keeps the text of each report it is asked to print.
class RecordingReportPrinter final : public IReportPrinter {
public:
    PrintOutcome print(const QString& reportHtml) override
    {
        QTextDocument report;
        report.setHtml(reportHtml);
        reports.push_back(report.toPlainText());
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::printed(QStringLiteral("Recorder"));
    std::vector<QString> reports;
};

// A session as a list of first picks: 'r' right at once, 'w' wrong then right, '-' no pick and passed. Each first
// pick comes `ms` after its question; the session is finished unless `left`.
inline std::vector<history::HistoryEvent> sessionOf(const std::string& uuid, history::WallTimeMs start,
                                                    const std::string& name, Operation operation,
                                                    const std::string& picks, std::int64_t ms = 2000, bool left = false)
{
    using namespace history;
    std::vector<HistoryEvent> events;
    OperationFlags operations;
    operations[static_cast<int>(operation)] = 1;
    const int count = static_cast<int>(picks.size());
    events.push_back(SessionBegun{uuid, start, {1, 12, count}, operations});
    int right = 0;
    for (int n = 1; n <= count; ++n) {
        QuestionRecord question{
            n, "Question " + std::to_string(n), operation, n, 3, n + 3, {n + 3, n + 4, n + 5, n + 6}, 1, {}, {}, false};
        events.push_back(QuestionAsked{uuid, question});
        const char kind = picks[static_cast<std::size_t>(n - 1)];
        if (kind == 'w') {
            events.push_back(AnswerPicked{uuid, n, 1, {3, n + 5, false, ms}});
            events.push_back(AnswerPicked{uuid, n, 2, {1, n + 3, true, ms + 1000}});
        } else if (kind == 'r') {
            events.push_back(AnswerPicked{uuid, n, 1, {1, n + 3, true, ms}});
            ++right;
        }
        events.push_back(NextChosen{uuid, n, ms + 2000, kind == '-'});
    }
    if (left) {
        events.push_back(SessionAbandoned{uuid, start + 60000});
    } else {
        char percentage[16];
        // In digits of its own: snprintf's %f writes the decimal mark of the locale a test may run in.
        const int hundredths = static_cast<int>(std::lround(10000.0 * right / count));
        std::snprintf(percentage, sizeof percentage, "%d.%02d%%", hundredths / 100 % 1000, hundredths % 100);
        events.push_back(
            ResultsShown{uuid, start + 60000, count, right, percentage, right == count ? "A" : "F", 59000});
        events.push_back(NameGiven{uuid, name});
    }
    return events;
}

// One question of a session made by hand: its operation and operands, and how it went ('r' right at once, 'w' wrong
// then right, '-' passed without a pick, '?' on the screen when the session ended, never answered).
struct AskedFact {
    Operation operation;
    std::int32_t a;
    std::int32_t b;
    char went;
};

// A session of those questions, each first pick `ms` after its question; finished (with its results and `name`)
// unless a question was never answered, then left on it.
inline std::vector<history::HistoryEvent> sessionOfFacts(const std::string& uuid, history::WallTimeMs start,
                                                         const std::string& name, const std::vector<AskedFact>& asked,
                                                         std::int64_t ms = 3000)
{
    using namespace history;
    std::vector<HistoryEvent> events;
    OperationFlags operations;
    for (const AskedFact& fact : asked) {
        operations[static_cast<int>(fact.operation)] = 1;
    }
    const int count = static_cast<int>(asked.size());
    events.push_back(SessionBegun{uuid, start, {1, 12, count}, operations});
    int right = 0;
    bool left = false;
    for (int n = 1; n <= count; ++n) {
        const AskedFact& fact = asked[static_cast<std::size_t>(n - 1)];
        const std::int32_t answer = fact.operation == Operation::Multiplication ? fact.a * fact.b
                                    : fact.operation == Operation::Division     ? fact.a / fact.b
                                    : fact.operation == Operation::Addition     ? fact.a + fact.b
                                                                                : fact.a - fact.b;
        QuestionRecord question{n,
                                "Question " + std::to_string(n),
                                fact.operation,
                                fact.a,
                                fact.b,
                                answer,
                                {answer, answer + 1, answer + 2, answer + 3},
                                1,
                                {},
                                {},
                                false};
        events.push_back(QuestionAsked{uuid, question});
        if (fact.went == '?') {
            left = true;
            break;
        }
        if (fact.went == 'w') {
            events.push_back(AnswerPicked{uuid, n, 1, {2, answer + 1, false, ms}});
            events.push_back(AnswerPicked{uuid, n, 2, {1, answer, true, ms + 1000}});
        } else if (fact.went == 'r') {
            events.push_back(AnswerPicked{uuid, n, 1, {1, answer, true, ms}});
            ++right;
        }
        events.push_back(NextChosen{uuid, n, ms + 2000, fact.went == '-'});
    }
    if (left) {
        events.push_back(SessionAbandoned{uuid, start + 60000});
        return events;
    }
    char percentage[16];
    std::snprintf(percentage, sizeof percentage, "%.2f%%", 100.0 * right / count);
    events.push_back(ResultsShown{uuid, start + 60000, count, right, percentage, right == count ? "A" : "F", 59000});
    events.push_back(NameGiven{uuid, name});
    return events;
}

} // namespace quorbel::progress::testing
