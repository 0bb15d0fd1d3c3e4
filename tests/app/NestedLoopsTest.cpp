// Windows closed while a nested event loop runs (a message box, an input box, the loop that serves the windows
// while a sound plays or a certificate waits for the printer), with the real dialogs answered as a user would: nothing
// is deleted under the loop, the code that opened it carries on safely, and the closed windows go once it is over.
// Meant for the sanitizer build, where a window deleted too early is a reported use after free.

#include "FakeClock.h"
#include "ScriptedPrintSystem.h"

#include "app/ProgramWindows.h"
#include "core/ClockSeededRandom.h"
#include "forms/controls/Panel3D.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/Fonts.h"
#include "forms/modal/QtDialogs.h"
#include "forms/windows/AboutBox.h"
#include "forms/windows/FormWindow.h"
#include "forms/windows/OperationForm.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"
#include "forms/windows/StartForm.h"
#include "quiz/QuestionFlow.h"
#include "results/ResultsFlow.h"
#include "results/SystemCertificatePrinter.h"
#include "serving/WhileServing.h"
#include "session/SessionState.h"
#include "sound/IFeedbackSounds.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace quorbel;
using namespace quorbel::testing;
using namespace std::chrono_literals;

namespace {

class SilentSounds final : public IFeedbackSounds {
public:
    void wrongBuzz() override {}
    void playRewardMelody() override {}
};

// Each effect takes a moment, as a sound does; during the first one, `duringFirst` runs (on the sound's thread).
class SlowSounds final : public IFeedbackSounds {
public:
    void wrongBuzz() override { play(); }
    void playRewardMelody() override { play(); }

    std::function<void()> duringFirst;
    std::atomic<int> played{0};

private:
    void play()
    {
        if (played++ == 0 && duringFirst)
            duringFirst();
        std::this_thread::sleep_for(50ms);
    }
};

// Stands in for the question form's code: counts the keys it is handed and, when asked, plays a "sound" during
// which its own window is closed by a posted event, then touches the window.
class QuestionStandIn {
public:
    QuestionStandIn(QuestionForm& form, int& keys) : form_(form), keys_(keys)
    {
        form.setKeyPreview(true);
        QObject::connect(&form, &FormWindow::keyPressPreviewed, &form, [this](QKeyEvent* event) {
            event->accept();
            ++keys_;
        });
    }
    void load() {}
    void playWhileTheWindowIsClosed()
    {
        QuestionForm* form = &form_;
        runWhileServing([form] {
            QMetaObject::invokeMethod(
                form, [form] { form->close(); }, Qt::QueuedConnection);
            std::this_thread::sleep_for(100ms);
        });
        // The window was closed during the sound; it must still be there to be touched.
        form_.setWindowTitle(QStringLiteral("after the sound"));
    }

private:
    QuestionForm& form_;
    int& keys_;
};

// Runs `act` on each modal dialog as it opens, until `act` returns false.
void whileDialogsOpen(std::function<bool(QWidget&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && !dialog->property("answered").toBool()) {
            dialog->setProperty("answered", true);
            if (!act(*dialog))
                poll->deleteLater();
        }
    });
    poll->start(10);
}

void press(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

struct Fixture {
    QTemporaryDir folder;
    SessionState state;
    ClockSeededRandom random{7};
    SilentSounds sounds;
    QtDialogs dialogs;
    FakeClock clock;
    int quits = 0;
    int keys = 0;
    QuestionStandIn* question = nullptr;
    std::filesystem::path settingsPath = std::filesystem::path(folder.path().toStdString()) / "ini";
    ProgramWindows windows{
        ProgramServices{.state = state,
                        .random = random,
                        .sounds = sounds,
                        .dialogs = dialogs,
                        .clock = clock,
                        .settingsFile = [this] { return SettingsFileLocation{settingsPath}; }},
        FlowFactories{.questionFlow =
                          [this](QuestionForm& form, const ProgramServices&, IProgramWindows&, QuestionFormOpening) {
                              auto flow = std::make_unique<QuestionStandIn>(form, keys);
                              question = flow.get();
                              return FlowHandle(std::move(flow));
                          },
                      .resultsFlow =
                          [this](ResultsForm& form, const ProgramServices& services, IProgramWindows& programWindows) {
                              return FlowHandle(
                                  std::make_unique<ResultsFlow>(form, services, programWindows, *printer));
                          }},
        [this] { ++quits; }};
    // The results form's printer; set before the results form opens.
    ICertificatePrinter* printer = nullptr;

    void settle() { QCoreApplication::sendPostedEvents(); }
    ~Fixture() { settle(); }
};

void sendKey(QWidget& window, int key, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower(), autoRepeat);
    QApplication::sendEvent(&window, &press);
}

// Writes `text` into the pipe at `path` if a reader has it open; false if none has.
bool writeIntoPipe(const std::filesystem::path& path, const std::string& text, bool waitForReader)
{
    const int fd = ::open(path.c_str(), O_WRONLY | (waitForReader ? 0 : O_NONBLOCK));
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

} // namespace

class NestedLoopsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    // The operation form closes itself on NEXT and then warns, in a message box, that the default settings could
    // not be written: the form and its code must outlive the box.
    void nextWarnsThroughAMessageBoxAfterItsFormHasClosed()
    {
        Fixture f;
        std::filesystem::create_directory(f.settingsPath);
        f.windows.showStartForm();
        f.windows.showOperationForm();
        const QPointer<OperationForm> form(f.windows.operationForm());
        bool formAliveDuringTheBox = false;
        QString warning;
        whileDialogsOpen([&](QWidget& dialog) {
            formAliveDuringTheBox = !form.isNull();
            warning = static_cast<QMessageBox&>(dialog).text();
            press(dialog, QDialogButtonBox::Ok);
            return false;
        });
        QTest::mouseClick(form->nextButton(), Qt::LeftButton);
        QVERIFY2(warning.contains(QStringLiteral("could not")), qPrintable(warning));
        QVERIFY(formAliveDuringTheBox);
        QVERIFY(f.windows.questionForm() && f.windows.questionForm()->isVisible());
        f.settle();
        QVERIFY(form.isNull());
        QCOMPARE(f.quits, 0);
    }

    // NEXT pressed while RE-INITIAL's first input box is open: the operation form closes under the box that has it
    // as its parent.
    void theOperationFormClosedUnderAnInputBox()
    {
        Fixture f;
        std::ofstream(f.settingsPath, std::ios::binary) << "2,9,3\r\n";
        f.windows.showStartForm();
        f.windows.showOperationForm();
        const QPointer<OperationForm> form(f.windows.operationForm());
        int boxes = 0;
        bool formAliveUnderTheBox = false;
        whileDialogsOpen([&](QWidget& dialog) -> bool {
            if (++boxes == 1) {
                QTest::mouseClick(form->nextButton(), Qt::LeftButton);
                QCoreApplication::sendPostedEvents();
                formAliveUnderTheBox = !form.isNull();
            }
            press(dialog, QDialogButtonBox::Cancel);
            return boxes < 3;
        });
        QTest::mouseClick(form->reinitialButton(), Qt::LeftButton);
        QCOMPARE(boxes, 3);
        QVERIFY(formAliveUnderTheBox);
        QVERIFY(f.windows.questionForm());
        f.settle();
        QVERIFY(form.isNull());
    }

    // The question form closed while its sound plays: closed at once, deleted after the sound.
    // The real question form: the right letter pressed, the window closed while the melody plays, then B, C and D
    // pressed. The close takes effect, the later keys play nothing, and with only the backdrop left the program ends.
    void theRealQuestionFormClosedDuringItsMelody()
    {
        Fixture f;
        SlowSounds sounds;
        std::ofstream(f.settingsPath, std::ios::binary) << "2,9,3\r\n";
        FlowFactories factories{.questionFlow =
                                    [](QuestionForm& form, const ProgramServices& services, IProgramWindows& windows,
                                       QuestionFormOpening opening) {
                                        return FlowHandle(
                                            std::make_unique<QuestionFlow>(form, services, windows, opening));
                                    },
                                .resultsFlow = {}};
        int quits = 0;
        ProgramWindows windows(ProgramServices{.state = f.state,
                                               .random = f.random,
                                               .sounds = sounds,
                                               .dialogs = f.dialogs,
                                               .clock = f.clock,
                                               .settingsFile = [&f] { return SettingsFileLocation{f.settingsPath}; }},
                               std::move(factories), [&quits] { ++quits; });
        windows.showStartForm();
        windows.showOperationForm();
        QTest::mouseClick(windows.operationForm()->nextButton(), Qt::LeftButton);
        const QPointer<QuestionForm> form(windows.questionForm());
        QVERIFY(form);
        sounds.duringFirst = [form] {
            QMetaObject::invokeMethod(
                form, [form] { form->close(); }, Qt::QueuedConnection);
        };
        const int right = Qt::Key_A + static_cast<int>(f.state.correctPosition) - static_cast<int>(Answer::A);
        sendKey(*form, right);
        QVERIFY(!windows.questionForm());
        QVERIFY(form);
        for (const int key : {Qt::Key_B, Qt::Key_C, Qt::Key_D})
            sendKey(*form, key);
        QCOMPARE(sounds.played.load(), 2);
        f.settle();
        QVERIFY(form.isNull());
        QCOMPARE(quits, 1);
    }

    void theQuestionFormClosedDuringASound()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        const QPointer<QuestionForm> form(f.windows.questionForm());
        f.question->playWhileTheWindowIsClosed();
        QVERIFY(!f.windows.questionForm());
        QVERIFY(!form.isNull());
        QCOMPARE(form->windowTitle(), QStringLiteral("after the sound"));
        f.settle();
        QVERIFY(form.isNull());
    }

    // PRINT, a name, and a print system that does not answer: the results form is closed while its certificate
    // waits for the printer. The form and its code outlive the wait and the messages after it, and go once they are
    // over; the user is told, the page is saved as a PDF file, and the print given up ends once the print system
    // answers again.
    void theResultsFormClosedWhileThePrinterDoesNotAnswer()
    {
        Fixture f;
        const QTemporaryDir documents;
        auto printSystem = std::make_shared<ScriptedPrintSystem>();
        SystemCertificatePrinter printer(
            f.clock, printSystem, [&documents] { return documents.path(); }, 300ms);
        f.printer = &printer;
        f.windows.showStartForm();
        f.windows.showResultsForm();
        const QPointer<ResultsForm> form(f.windows.resultsForm());
        printSystem->holdAt(ScriptedPrintSystem::Call::DefaultQueue);
        QStringList told;
        bool formAliveAtTheMessage = false;
        bool closedBeforeTheMessage = false;
        whileDialogsOpen([&](QWidget& dialog) -> bool {
            if (auto* nameBox = qobject_cast<QInputDialog*>(&dialog)) {
                nameBox->setTextValue(QStringLiteral("Ann Lee"));
                press(dialog, QDialogButtonBox::Ok);
                // Posted now, the close is delivered by the next loop that runs: the one that waits for the print
                // system, once the form has been recorded.
                QMetaObject::invokeMethod(
                    form, [form] { form->close(); }, Qt::QueuedConnection);
                return true;
            }
            auto& box = static_cast<QMessageBox&>(dialog);
            told.append(box.text());
            if (told.size() == 1) {
                formAliveAtTheMessage = !form.isNull();
                closedBeforeTheMessage = !f.windows.resultsForm();
                press(dialog, QDialogButtonBox::Ok);
                return true;
            }
            press(dialog, QDialogButtonBox::No);
            return false;
        });
        QTest::mouseClick(form->printPanel(), Qt::LeftButton);

        QCOMPARE(told.size(), 2);
        QVERIFY2(told.at(0).startsWith(QStringLiteral("The print system did not answer within 0.3 seconds, so the "
                                                      "certificate has been saved as a PDF file:\n")),
                 qPrintable(told.at(0)));
        QCOMPARE(told.at(1), QStringLiteral("Do you want to run another session?"));
        QVERIFY(formAliveAtTheMessage);
        QVERIFY(closedBeforeTheMessage);
        QVERIFY(QFile::exists(documents.filePath(QStringLiteral("Quorbel certificate 2026-12-22 1.pdf"))));
        QCOMPARE(f.quits, 1);
        f.settle();
        QVERIFY(form.isNull());

        printSystem->release();
        QElapsedTimer waited;
        waited.start();
        while (printer.stillWaitingForThePrintSystem() && waited.elapsed() < 5000)
            QThread::msleep(10);
        QVERIFY(!printer.stillWaitingForThePrintSystem());
        QCOMPARE(printSystem->calls(), std::vector<std::string>{"defaultQueue"});
    }

    // Keys still queued for a window that has closed are dropped, and so is every key once the program has ended.
    void inputForAClosedWindowIsDropped()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        QuestionForm& form = *f.windows.questionForm();
        sendKey(form, Qt::Key_A);
        QCOMPARE(f.keys, 1);
        form.close();
        sendKey(form, Qt::Key_B);
        sendKey(form, Qt::Key_C);
        QCOMPARE(f.keys, 1);

        f.settle();
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        f.windows.endProgram();
        sendKey(*f.windows.questionForm(), Qt::Key_D);
        QCOMPARE(f.keys, 1);
    }

    // A disk that takes its time with the settings file (here a pipe that gives the file's line only when written
    // to) keeps no window waiting: the windows' timers still run, and the session starts from what was read.
    void theWindowsAreServedWhileTheSettingsFileWaits()
    {
        Fixture f;
        QVERIFY(::mkfifo(f.settingsPath.c_str(), 0600) == 0);
        f.windows.showStartForm();
        f.windows.showOperationForm();
        std::atomic<bool> servedMeanwhile{false};
        QTimer::singleShot(50, [&] {
            servedMeanwhile = true;
            writeIntoPipe(f.settingsPath, "2,9,3\r\n", true);
        });
        // Should the reading block the windows, this ends it after a while, so that the test fails instead of
        // hanging.
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::thread fallback([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, 5s, [&] { return finished; }) && !servedMeanwhile)
                writeIntoPipe(f.settingsPath, "2,9,4\r\n", false);
        });
        QTest::mouseClick(f.windows.operationForm()->nextButton(), Qt::LeftButton);
        {
            const std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_one();
        fallback.join();
        QVERIFY(servedMeanwhile);
        QCOMPARE(f.state.problemsPerSession, 3);
        QVERIFY(f.windows.questionForm());
    }

    // Help → About left open; Continue, NEXT; the question form closed; OK in the About box: nothing but the
    // backdrop would be left, so the program ends, whichever window went last and however it was closed.
    void theProgramEndsWhenOnlyTheBackdropIsLeft_data()
    {
        QTest::addColumn<bool>("aboutBoxLast");
        QTest::newRow("the About box closed last") << true;
        QTest::newRow("the question form closed last") << false;
    }
    void theProgramEndsWhenOnlyTheBackdropIsLeft()
    {
        QFETCH(bool, aboutBoxLast);
        Fixture f;
        std::ofstream(f.settingsPath, std::ios::binary) << "2,9,3\r\n";
        f.windows.showStartForm();
        f.windows.startForm()->aboutAction()->trigger();
        f.windows.startForm()->continueAction()->trigger();
        QTest::mouseClick(f.windows.operationForm()->nextButton(), Qt::LeftButton);
        // The question form's session closes the start form.
        f.windows.closeStartForm();
        f.settle();
        QCOMPARE(f.quits, 0);
        QPointer<FormWindow> first = aboutBoxLast ? static_cast<FormWindow*>(f.windows.questionForm())
                                                  : static_cast<FormWindow*>(f.windows.aboutBox());
        QPointer<FormWindow> last = aboutBoxLast ? static_cast<FormWindow*>(f.windows.aboutBox())
                                                 : static_cast<FormWindow*>(f.windows.questionForm());
        first->close();
        f.settle();
        QCOMPARE(f.quits, 0);
        if (aboutBoxLast)
            QTest::mouseClick(static_cast<AboutBox*>(last.data())->okButton(), Qt::LeftButton);
        else
            last->close();
        f.settle();
        QCOMPARE(f.quits, 1);
        QVERIFY(f.windows.hasEnded());
    }

    // A bounded wait (the printer's) whose work ended in time returns only once the worker thread has ended too:
    // what the thread keeps for itself (Qt's font caches, after drawing a page) must not outlive the call, or a
    // program that ends right after a print loses it half torn down.
    void aBoundedWaitReturnsOnceTheWorkersThreadHasEnded()
    {
        struct ThreadEnd {
            std::atomic<bool>* ended = nullptr;
            ~ThreadEnd()
            {
                std::this_thread::sleep_for(200ms);
                ended->store(true);
            }
        };
        static std::atomic<bool> threadEnded{false};
        QVERIFY(runWhileServing([] { thread_local ThreadEnd end{&threadEnded}; }, 10s));
        QVERIFY(threadEnded.load());
    }
};

QTEST_MAIN(NestedLoopsTest)
#include "NestedLoopsTest.moc"
