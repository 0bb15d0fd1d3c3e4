// The report printed from the progress window offscreen through the real report printer, with a scripted print
// system: on the printer's paper; refused, with no printer, or not answering, when it is saved as a new PDF file and
// the user is told why; the window served meanwhile; and the window closed while the report waits (meant for the
// sanitizer build too). The files are read back with poppler's tools.
#include "printing/logic/LoadedPrintSystem.h"
#include "progress/ProgressWindow.h"
#include "progress/SystemReportPrinter.h"

#include "PdfReading.h"
#include "ProgressTestSupport.h"
#include "ScriptedPrintSystem.h"
#include "ServeUntil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(quorbel::testing::ScriptedPrintSystem::Call)

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using quorbel::testing::PdfReading;
using quorbel::testing::ScriptedPrintSystem;
using quorbel::testing::serveUntil;
using testing::sessionOf;
using Call = ScriptedPrintSystem::Call;

namespace {

constexpr history::WallTimeMs march1 = 1772359200000; // 2026-03-01 10:00 UTC
constexpr history::WallTimeMs day = 86400000;

// Short, so that the tests do not wait long for a print system that does not answer.
constexpr std::chrono::milliseconds testAnswerLimit = 300ms;

const QString firstFile = u"Quorbel progress report 2026-12-24 1.pdf"_s;
const QString secondFile = u"Quorbel progress report 2026-12-24 2.pdf"_s;

QStringList texts(const std::vector<std::string>& calls)
{
    QStringList list;
    for (const std::string& call : calls) {
        list.append(QString::fromStdString(call));
    }
    return list;
}

// The progress window on a history of two sessions (Sam adding, Robin dividing), printing through the real report
// printer over a scripted print system into a documents folder of the test's own.
struct Rig {
    QTemporaryDir folder;
    std::shared_ptr<ScriptedPrintSystem> printSystem = std::make_shared<ScriptedPrintSystem>();
    testing::ScriptedProgressDialogs dialogs;
    SystemReportPrinter printer;
    QPointer<ProgressWindow> window;

    // Sam's and Robin's sessions, and before them a session of each of `weeks` weeks.
    explicit Rig(std::chrono::milliseconds answerLimit = testAnswerLimit, int weeks = 0)
        : printer(
              printSystem, [this] { return documents(); }, [] { return u"2026-12-24"_s; }, answerLimit)
    {
        const std::filesystem::path own = QFile::encodeName(folder.filePath(u"history.sqlite"_s)).toStdString();
        {
            const auto store = history::HistoryStore::openOwn(own, 0);
            store->apply(sessionOf("a", march1, "Sam", Operation::Addition, "rrwr", 2000));
            store->apply(sessionOf("b", march1 + 4 * day, "Robin", Operation::Division, "w-r", 4000));
            for (int week = 0; week < weeks; ++week) {
                store->apply(sessionOf("w" + std::to_string(week), march1 - (week + 1) * 7 * day,
                                       "Week " + std::to_string(week), Operation::Subtraction, "rw"));
            }
        }
        window = new ProgressWindow({dialogs, printer, [this] { return documents(); }, [] { return u"2026-12-24"_s; }});
        window->openOwnHistory(own);
        window->show();
        testing::waitForReading(*window);
    }
    ~Rig() { delete window; }

    QString documents() const { return folder.filePath(u"Documents"_s); }
    QString saved(const QString& name) const { return documents() + u"/"_s + name; }
    QStringList savedFiles() const
    {
        return QDir(documents()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The one message the print gave, or an empty one.
    QString message() const { return dialogs.messages.size() == 1 ? dialogs.messages.front().text : QString(); }
};

// The report as a PDF: one page of the given size, with both sessions on it.
void checkReport(const QString& pdf, const QString& pageSize)
{
    QCOMPARE(PdfReading::pageCount(pdf), 1);
    const QString info = PdfReading::run(u"pdfinfo"_s, {pdf});
    QVERIFY2(info.contains(pageSize), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Title:\\s+Quorbel progress report"_s)), qPrintable(info));
    const QString text = PdfReading::text(pdf);
    QVERIFY2(text.contains(u"Quorbel progress report"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Sam"_s) && text.contains(u"Robin"_s), qPrintable(text));
    QVERIFY2(text.contains(u"2 of 2 sessions"_s), qPrintable(text));
}

} // namespace

class ReportPrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("TZ", "UTC");
        QVERIFY2(PdfReading::toolsInstalled(),
                 "pdfinfo, pdftotext, pdftoppm and pdfimages (poppler-utils) are missing");
    }

    void init()
    {
        // The report is laid out and drawn on a worker thread, where no pixmap may be made and no timer can start
        // without the thread's own event dispatcher.
        QTest::failOnWarning(QRegularExpression(u"outside the GUI thread"_s));
        QTest::failOnWarning(QRegularExpression(u"QBasicTimer"_s));
    }

    // The report goes to the default printer on its paper (US letter), titled, and nothing is said or saved.
    void aPrinterGetsTheReportOnItsPaper()
    {
        Rig rig;
        rig.window->printReport();
        QCOMPARE(texts(rig.printSystem->calls()),
                 (QStringList{u"defaultQueue"_s, u"createJob Office \"Quorbel progress report\" na_letter_8.5x11in"_s,
                              u"sendDocument Office 7"_s}));
        QVERIFY(rig.dialogs.messages.empty());
        QVERIFY(!QDir(rig.documents()).exists());
        QFile sent(rig.folder.filePath(u"sent.pdf"_s));
        QVERIFY(sent.open(QIODevice::WriteOnly));
        const std::string document = rig.printSystem->document();
        sent.write(document.data(), static_cast<qint64>(document.size()));
        sent.close();
        checkReport(sent.fileName(), u"612 x 792 pts (letter)"_s);
    }

    // No printer, or one that will not take the report: the user is told why and where the PDF file is.
    void aReportNotPrintedIsSavedAndTheReasonTold_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("accepting");
        QTest::addColumn<QString>("stateMessage");
        QTest::addColumn<QString>("jobFailure");
        QTest::addColumn<QString>("sendFailure");
        QTest::addColumn<QString>("notPrinted");
        QTest::newRow("no printer") << false << true << QString() << QString() << QString()
                                    << u"No printer is set up"_s;
        QTest::newRow("a queue that rejects jobs, with its reason")
            << true << false << u"Out of paper"_s << QString() << QString()
            << u"The printer Office does not accept jobs (Out of paper)"_s;
        QTest::newRow("a queue that rejects jobs")
            << true << false << QString() << QString() << QString() << u"The printer Office does not accept jobs"_s;
        QTest::newRow("a job refused") << true << true << QString() << u"Forbidden"_s << QString()
                                       << u"The printer Office could not print it (Forbidden)"_s;
        QTest::newRow("the report refused") << true << true << QString() << QString() << u"Document too large"_s
                                            << u"The printer Office could not print it (Document too large)"_s;
    }
    void aReportNotPrintedIsSavedAndTheReasonTold()
    {
        QFETCH(bool, printer);
        QFETCH(bool, accepting);
        QFETCH(QString, stateMessage);
        QFETCH(QString, jobFailure);
        QFETCH(QString, sendFailure);
        QFETCH(QString, notPrinted);
        Rig rig;
        if (!printer) {
            rig.printSystem->queue.reset();
        } else {
            rig.printSystem->queue->acceptingJobs = accepting;
            rig.printSystem->queue->stateMessage = stateMessage.toStdString();
        }
        if (!jobFailure.isEmpty()) {
            rig.printSystem->job = {0, jobFailure.toStdString()};
        }
        rig.printSystem->sendFailure = sendFailure.toStdString();

        rig.window->printReport();
        QCOMPARE(rig.message(),
                 notPrinted + u", so the report has been saved as a PDF file:\n"_s + rig.saved(firstFile));
        QCOMPARE(rig.dialogs.messages.front().icon, IProgressDialogs::Icon::Information);
        QCOMPARE(rig.savedFiles(), QStringList{firstFile});
        checkReport(rig.saved(firstFile), u"(A4)"_s);
        // A job the print system made but would not take the report for is not left waiting in its queue.
        if (!sendFailure.isEmpty()) {
            QCOMPARE(texts(rig.printSystem->calls()).last(), u"cancelJob Office 7"_s);
        }
    }

    // Ten years of weekly sessions: the report runs over as many pages as it needs, the last session on the last.
    void aLongReportTakesAsManyPagesAsItNeeds()
    {
        Rig rig{testAnswerLimit, 520};
        rig.printSystem->queue.reset();
        rig.window->printReport();
        QCOMPARE(rig.savedFiles(), QStringList{firstFile});
        const QString pdf = rig.saved(firstFile);
        QVERIFY2(PdfReading::pageCount(pdf) > 10, qPrintable(QString::number(PdfReading::pageCount(pdf))));
        const QString lastPage =
            PdfReading::run(u"pdftotext"_s, {u"-f"_s, QString::number(PdfReading::pageCount(pdf)), pdf, u"-"_s});
        QVERIFY2(lastPage.contains(u"Week 519"_s), qPrintable(lastPage));
    }

    // Quorbel Progress's print system comes from its print module: without the module the report is saved, and the
    // user is told why.
    void withoutThePrintModuleTheReportIsSavedAndTheReasonTold()
    {
        QTemporaryDir documents;
        const std::filesystem::path missing =
            QFile::encodeName(documents.filePath(u"quorbel_print.so"_s)).toStdString();
        SystemReportPrinter printer(
            std::make_shared<LoadedPrintSystem>(std::vector<std::filesystem::path>{missing}),
            [&] { return documents.path(); }, [] { return u"2026-12-24"_s; });
        const PrintOutcome outcome = printer.print(u"<h1>Quorbel progress report</h1>"_s);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QVERIFY2(outcome.notPrinted.startsWith(u"The print system could not be used (Quorbel's printing module "
                                               "(quorbel_print.so) could not be loaded: "_s),
                 qPrintable(outcome.notPrinted));
        QCOMPARE(outcome.detail, documents.filePath(firstFile));
        QCOMPARE(PdfReading::pageCount(outcome.detail), 1);
    }

    // The print system stops answering at one step: the window is served throughout (its timer never waits long); at
    // the bound the user is told and gets the PDF file. A print meanwhile does not wait again. Once the print system
    // answers, the print given up ends without printing, cancelling the job it had made. The bounds leave the report's
    // drawing (before the job is made) time to spare on a loaded machine with the sanitizers.
    void aPrintSystemThatDoesNotAnswer_data()
    {
        QTest::addColumn<Call>("heldAt");
        QTest::addColumn<int>("answerLimit");
        QTest::addColumn<QString>("notPrinted");
        QTest::addColumn<QStringList>("callsOnceAnswered");
        QTest::newRow("finding the queue")
            << Call::DefaultQueue << 1000 << u"The print system did not answer within 1 second"_s
            << QStringList{u"defaultQueue"_s};
        QTest::newRow("making the job") << Call::CreateJob << 1500
                                        << u"The printer Office did not answer within 1.5 seconds"_s
                                        << QStringList{
                                               u"defaultQueue"_s,
                                               u"createJob Office \"Quorbel progress report\" na_letter_8.5x11in"_s,
                                               u"cancelJob Office 7"_s};
        QTest::newRow("taking the report")
            << Call::SendDocument << 1500 << u"The printer Office did not answer within 1.5 seconds"_s
            << QStringList{u"defaultQueue"_s, u"createJob Office \"Quorbel progress report\" na_letter_8.5x11in"_s,
                           u"sendDocument Office 7"_s, u"cancelJob Office 7"_s};
    }
    void aPrintSystemThatDoesNotAnswer()
    {
        QFETCH(Call, heldAt);
        QFETCH(int, answerLimit);
        QFETCH(QString, notPrinted);
        QFETCH(QStringList, callsOnceAnswered);
        Rig rig{std::chrono::milliseconds(answerLimit)};
        rig.printSystem->holdAt(heldAt);
        // The longest time between two ticks of a short timer: how long the window went without being served.
        qint64 longestPause = 0;
        QElapsedTimer sinceTick;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, &ticking,
                [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
        ticking.start(10);
        sinceTick.start();

        QElapsedTimer told;
        told.start();
        rig.window->printReport();
        const qint64 toldAfter = told.elapsed();
        longestPause = std::max(longestPause, sinceTick.elapsed());
        ticking.stop();
        QCOMPARE(rig.message(),
                 notPrinted + u", so the report has been saved as a PDF file:\n"_s + rig.saved(firstFile));
        checkReport(rig.saved(firstFile), u"(A4)"_s);
        // Told at the bound (a timer may fire up to 5 % early), not when the print system pleases; the upper bound
        // only guards against a hang.
        QVERIFY2(toldAfter >= answerLimit * 95 / 100, qPrintable(QString::number(toldAfter)));
        QVERIFY2(toldAfter < answerLimit + 20000, qPrintable(QString::number(toldAfter)));
        // A window that waited for the print system would go unserved for the whole bound.
        QVERIFY2(longestPause < answerLimit / 2, qPrintable(QString::number(longestPause)));
        QVERIFY(rig.printer.stillWaitingForThePrintSystem());

        rig.window->printReport();
        QCOMPARE(rig.dialogs.messages.size(), 2u);
        QCOMPARE(rig.dialogs.messages.back().text,
                 u"The print system has not yet answered an earlier print, so the report has been saved as a PDF "
                 "file:\n"_s +
                     rig.saved(secondFile));

        rig.printSystem->release();
        QVERIFY(serveUntil([&rig] { return !rig.printer.stillWaitingForThePrintSystem(); }));
        QCOMPARE(texts(rig.printSystem->calls()), callsOnceAnswered);
    }

    // The window closed, and deleted, while its report waits for a print system that does not answer: the close is
    // delivered by the loop that serves the window meanwhile. The window stays until the print is over, the report
    // is saved, nothing is shown in the window that went, and the window goes then.
    void theWindowDeletedWhileTheReportWaits()
    {
        // The close comes once the report is drawn and the job made: a bound to spare for that.
        Rig rig{1500ms};
        rig.window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProgressWindow> window = rig.window;
        bool thereAfterTheClose = false;
        // Once the print system stops answering, the close is posted: it is delivered by the loop that waits.
        rig.printSystem->holdAt(Call::CreateJob, [window, &thereAfterTheClose] {
            QMetaObject::invokeMethod(
                window,
                [window, &thereAfterTheClose] {
                    window->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    thereAfterTheClose = !window.isNull();
                },
                Qt::QueuedConnection);
        });
        window->printReport();
        QVERIFY(thereAfterTheClose);
        QVERIFY(!window.isNull());
        QCOMPARE(rig.savedFiles(), QStringList{firstFile});
        QVERIFY(rig.dialogs.messages.empty());
        QVERIFY(serveUntil([&window] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        }));
        rig.printSystem->release();
        QVERIFY(serveUntil([&rig] { return !rig.printer.stillWaitingForThePrintSystem(); }));
        QCOMPARE(texts(rig.printSystem->calls()).last(), u"cancelJob Office 7"_s);
    }

    // The last window closed while the report waits, and so the program ending (the test's application runs no
    // main loop of its own to end on that, so it is told): the wait ends at once, the report is saved, and once the
    // print system answers the print given up ends without printing. Run on its own
    // (progress_report_window_closed): the application's loops have ended afterwards.
    void theLastWindowClosedWhileTheReportWaits()
    {
        if (qEnvironmentVariableIsEmpty("QUORBEL_TEST_APPLICATION_ENDS")) {
            QSKIP("ends the application's event loops: run on its own");
        }
        // The wait must end long before its bound.
        constexpr std::chrono::milliseconds bound = 5000ms;
        Rig rig{bound};
        QPointer<ProgressWindow> window = rig.window;
        // Once the job is made and the print system stops answering.
        rig.printSystem->holdAt(Call::CreateJob, [window] {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    window->close();
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        });
        QElapsedTimer waited;
        waited.start();
        rig.window->printReport();
        QVERIFY2(waited.elapsed() < bound.count(), qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!rig.window->isVisible());
        QCOMPARE(rig.savedFiles(), QStringList{firstFile});
        rig.printSystem->release();
        QVERIFY(serveUntil([&rig] { return !rig.printer.stillWaitingForThePrintSystem(); }));
        QCOMPARE(texts(rig.printSystem->calls()),
                 (QStringList{u"defaultQueue"_s, u"createJob Office \"Quorbel progress report\" na_letter_8.5x11in"_s,
                              u"cancelJob Office 7"_s}));
    }
};

} // namespace quorbel::progress

QTEST_MAIN(quorbel::progress::ReportPrintingTest)
#include "ReportPrintingTest.moc"
