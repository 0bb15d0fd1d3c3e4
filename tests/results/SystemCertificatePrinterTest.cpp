// The real printer where no printer is installed: the certificate becomes a new PDF file in the documents folder,
// drawn at the PDF's resolution, one page, the form as large as fits and centred; never a file that is not whole.
// With a scripted print system: the page on the printer's paper, and a printer that refuses the page or does not
// answer, when the page is saved as a PDF file instead. The files are read back with poppler's tools.

#include "PdfReading.h"
#include "SampleResults.h"
#include "ScriptedPrintSystem.h"
#include "ServeUntil.h"
#include "SmallDisk.h"

#include "forms/controls/Panel3D.h"
#include "printing/cups/CupsPrintSystem.h"
#include "results/SystemCertificatePrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace quorbel;
using namespace quorbel::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Call = ScriptedPrintSystem::Call;

Q_DECLARE_METATYPE(ScriptedPrintSystem::Call)

namespace {

const QString firstFile = u"Quorbel certificate 2026-12-22 1.pdf"_s;

// Short, so that the tests do not wait long for a print system that does not answer.
constexpr std::chrono::milliseconds testAnswerLimit = 300ms;

QString writeTemporaryFile(const QTemporaryDir& folder, const QString& name, const std::string& content)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(content.data(), static_cast<qint64>(content.size()));
    return file.fileName();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class SystemCertificatePrinterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!CupsPrintSystem().defaultQueue(), "this test needs a machine without a default printer");
        QVERIFY2(PdfReading::toolsInstalled(),
                 "pdfinfo, pdftotext, pdftoppm and pdfimages (poppler-utils) are missing");
    }

    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        QVERIFY(documents->isValid());
        // The page is drawn on a worker thread, where no pixmap may be made.
        QTest::failOnWarning(QRegularExpression(u"outside the GUI thread"_s));
    }

    // The folder is made when it is not there yet; the file is named after the program, the day and a number.
    void noPrinterSavesAPdfInTheDocumentsFolder()
    {
        const QString folder = documents->filePath(u"Documents"_s);
        FakeClock clock;
        clock.setToday(std::chrono::year(2026) / 12 / 22);
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        sample.form.namePanel()->setText(u"Alexandra Montgomery"_s);

        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(outcome.detail, folder + u"/"_s + firstFile);
        QVERIFY(readAll(outcome.detail).startsWith(u"%PDF"_s));
        QCOMPARE(PdfReading::pageCount(outcome.detail), 1);
        const QString text = PdfReading::text(outcome.detail);
        QVERIFY2(text.contains(u"Alexandra Montgomery"_s), qPrintable(text));
        QVERIFY2(text.contains(u"TOTAL TIME ELAPSED : 00:12:34"_s), qPrintable(text));
        QVERIFY2(text.contains(u"YOU MADE 88.00%, YOUR GRADE IS:"_s), qPrintable(text));
    }

    // Each certificate is a new file: one already there, whoever made it, is kept as it is.
    void neverOverwritesAFile()
    {
        const QString folder = documents->path();
        QFile kept(folder + u"/"_s + firstFile);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("keep me");
        kept.close();
        FakeClock clock;
        clock.setToday(std::chrono::year(2026) / 12 / 22);
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();

        QCOMPARE(printer.print(sample.form).detail, folder + u"/Quorbel certificate 2026-12-22 2.pdf"_s);
        QCOMPARE(printer.print(sample.form).detail, folder + u"/Quorbel certificate 2026-12-22 3.pdf"_s);
        clock.setToday(std::chrono::year(2026) / 12 / 23);
        QCOMPARE(printer.print(sample.form).detail, folder + u"/Quorbel certificate 2026-12-23 1.pdf"_s);
        QCOMPARE(readAll(kept.fileName()), u"keep me"_s);
    }

    // The page is drawn anew at the PDF's resolution: text stays text and no picture of the screen is enlarged.
    // The form, wider than tall, lies on a landscape page as large as fits, centred, its proportions kept.
    void theFormFillsThePageCentredAndSharp()
    {
        const QString folder = documents->path();
        FakeClock clock;
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(PdfReading::imageCount(outcome.detail), 0);

        const QImage page = PdfReading::pageImage(outcome.detail, 40);
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        const QRect box = markedBox(page);
        const QSize form = sample.form.size();
        const double across = static_cast<double>(box.width()) / form.width();
        const double down = static_cast<double>(box.height()) / form.height();
        QVERIFY2(std::abs(across - down) < 0.02 * across, qPrintable(u"%1 %2"_s.arg(across).arg(down)));
        // As large as fits: one pair of margins is all but zero (the printable area's own margins aside).
        const int leftMargin = box.left();
        const int rightMargin = page.width() - 1 - box.right();
        const int topMargin = box.top();
        const int bottomMargin = page.height() - 1 - box.bottom();
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 2, qPrintable(u"%1 %2"_s.arg(leftMargin).arg(rightMargin)));
        QVERIFY2(std::abs(topMargin - bottomMargin) <= 2, qPrintable(u"%1 %2"_s.arg(topMargin).arg(bottomMargin)));
        QVERIFY2(std::min(leftMargin, topMargin) < page.width() / 10,
                 qPrintable(u"%1 %2"_s.arg(leftMargin).arg(topMargin)));
    }

    // The form as the flow prints it: results and name, no command panels; then where the file is.
    void theFlowSavesTheCertificateLookAndSaysWhere()
    {
        const QString folder = documents->path();
        FakeClock clock;
        clock.setToday(std::chrono::year(2026) / 12 / 22);
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        sample.printWithName(u"Ann Lee"_s);

        const QString file = folder + u"/"_s + firstFile;
        QCOMPARE(sample.dialogs.shown.size(), 3u);
        QCOMPARE(sample.dialogs.shown.at(1).kind, ScriptedDialogs::Kind::Message);
        QVERIFY2(sample.dialogs.shown.at(1).text.endsWith(u"\n"_s + file), qPrintable(sample.dialogs.shown.at(1).text));
        const QString text = PdfReading::text(file);
        QVERIFY2(text.contains(u"Ann Lee"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Quorbel LEVEL"_s), qPrintable(text));
        QVERIFY2(text.contains(u"TODAY'S DATE : "_s), qPrintable(text));
        QVERIFY2(text.contains(u"TOTAL NUMBER OF QUESTION : 50"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"PRINT"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"NEXT"_s), qPrintable(text));
    }

    // With a printer, the page goes to it, drawn on its paper (here US letter with 6.35 mm margins), turned to lie
    // as the form does; nothing is saved.
    void aPrinterGetsThePageOnItsPaper()
    {
        const QString folder = documents->filePath(u"Documents"_s);
        FakeClock clock;
        auto office = std::make_shared<ScriptedPrintSystem>();
        SystemCertificatePrinter printer(clock, office, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        sample.form.namePanel()->setText(u"Alexandra Montgomery"_s);

        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::Printed);
        QCOMPARE(outcome.detail, u"Office"_s);
        QCOMPARE(office->calls(), (std::vector<std::string>{
                                      "defaultQueue", "createJob Office \"Quorbel certificate\" na_letter_8.5x11in",
                                      "sendDocument Office 7"}));
        QVERIFY(!QDir(folder).exists());
        const QString page = writeTemporaryFile(*documents, u"sent.pdf"_s, office->document());
        QCOMPARE(PdfReading::pageCount(page), 1);
        const QString info = PdfReading::run(u"pdfinfo"_s, {page});
        QVERIFY2(info.contains(u"792 x 612 pts (letter)"_s), qPrintable(info));
        QVERIFY2(PdfReading::text(page).contains(u"Alexandra Montgomery"_s), qPrintable(PdfReading::text(page)));
        // Centred within the printable area: at 72 dots per inch the margins are 18 dots, and one pair of them
        // holds the form's edges.
        const QRect box = markedBox(PdfReading::pageImage(page, 72));
        QVERIFY2(std::abs(box.left() - (792 - 1 - box.right())) <= 2,
                 qPrintable(u"%1 %2"_s.arg(box.left()).arg(box.right())));
        QVERIFY2(std::abs(box.top() - (612 - 1 - box.bottom())) <= 2,
                 qPrintable(u"%1 %2"_s.arg(box.top()).arg(box.bottom())));
        QVERIFY2(std::abs(std::min(box.left(), box.top()) - 18) <= 2,
                 qPrintable(u"%1 %2"_s.arg(box.left()).arg(box.top())));
    }

    // A printer that will not take the page: the user is told why, and gets the PDF file.
    void aRefusedPageIsSavedAndTheReasonTold_data()
    {
        QTest::addColumn<bool>("accepting");
        QTest::addColumn<QString>("stateMessage");
        QTest::addColumn<QString>("jobFailure");
        QTest::addColumn<QString>("notPrinted");
        QTest::newRow("a queue that rejects jobs, with its reason")
            << false << u"Out of paper"_s << QString() << u"The printer Office does not accept jobs (Out of paper)"_s;
        QTest::newRow("a queue that rejects jobs")
            << false << QString() << QString() << u"The printer Office does not accept jobs"_s;
        QTest::newRow("a job refused") << true << QString() << u"Forbidden"_s
                                       << u"The printer Office could not print it (Forbidden)"_s;
    }
    void aRefusedPageIsSavedAndTheReasonTold()
    {
        QFETCH(bool, accepting);
        QFETCH(QString, stateMessage);
        QFETCH(QString, jobFailure);
        const QString folder = documents->path();
        FakeClock clock;
        auto office = std::make_shared<ScriptedPrintSystem>();
        office->queue->acceptingJobs = accepting;
        office->queue->stateMessage = stateMessage.toStdString();
        if (!jobFailure.isEmpty()) {
            office->job = {0, jobFailure.toStdString()};
        }
        SystemCertificatePrinter printer(clock, office, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();

        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QTEST(outcome.notPrinted, "notPrinted");
        QCOMPARE(outcome.detail, folder + u"/"_s + firstFile);
        QCOMPARE(PdfReading::pageCount(outcome.detail), 1);
    }

    // The print system stops answering at one step: the windows are served meanwhile; at the limit the user is told
    // and gets the PDF file. A print meanwhile does not wait again. Once the print system answers, the print given up
    // ends without printing, cancelling the job it had made.
    void aPrintSystemThatDoesNotAnswer_data()
    {
        QTest::addColumn<Call>("heldAt");
        QTest::addColumn<QString>("notPrinted");
        QTest::addColumn<QStringList>("callsOnceAnswered");
        QTest::newRow("finding the queue")
            << Call::DefaultQueue << u"The print system did not answer within 0.3 seconds"_s
            << QStringList{u"defaultQueue"_s};
        QTest::newRow("making the job") << Call::CreateJob << u"The printer Office did not answer within 0.3 seconds"_s
                                        << QStringList{u"defaultQueue"_s,
                                                       u"createJob Office \"Quorbel certificate\" na_letter_8.5x11in"_s,
                                                       u"cancelJob Office 7"_s};
    }
    void aPrintSystemThatDoesNotAnswer()
    {
        QFETCH(Call, heldAt);
        QFETCH(QString, notPrinted);
        QFETCH(QStringList, callsOnceAnswered);
        const QString folder = documents->path();
        FakeClock clock;
        auto silent = std::make_shared<ScriptedPrintSystem>();
        silent->holdAt(heldAt);
        SystemCertificatePrinter printer(
            clock, silent, [folder] { return folder; }, testAnswerLimit);
        SampleResults sample(printer);
        sample.open();
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, &ticking, [&ticks] { ++ticks; });
        ticking.start(10);

        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(outcome.notPrinted, notPrinted);
        QCOMPARE(PdfReading::pageCount(outcome.detail), 1);
        // The windows' timers ran while the print waited (a window that waited would see none).
        QVERIFY2(ticks > 0, "no timer ran during the print");
        QVERIFY(printer.stillWaitingForThePrintSystem());

        const PrintOutcome again = printer.print(sample.form);
        QCOMPARE(again.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(again.notPrinted, u"The print system has not yet answered an earlier print"_s);
        QCOMPARE(again.detail, folder + u"/Quorbel certificate 2026-12-22 2.pdf"_s);

        silent->release();
        QVERIFY(serveUntil([&printer] { return !printer.stillWaitingForThePrintSystem(); }));
        QStringList calls;
        for (const std::string& call : silent->calls()) {
            calls.append(QString::fromStdString(call));
        }
        QCOMPARE(calls, callsOnceAnswered);
    }

    // No printer, and the documents folder on a full disk, with no room or with room for part of the file: the user
    // is told that nothing could be saved, and why, and no file is left, whole or not.
    void onAFullDiskNothingIsSavedAndTheReasonTold_data()
    {
        QTest::addColumn<int>("leftFree");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for 8 KiB") << 8192;
    }
    void onAFullDiskNothingIsSavedAndTheReasonTold()
    {
        QFETCH(int, leftFree);
        const QString folder = documents->path();
        const SmallDisk disk(QFile::encodeName(folder).toStdString());
        if (!disk.mounted()) {
            QSKIP(disk.failure().c_str());
        }
        QVERIFY(disk.fillUp(QFile::encodeName(folder + u"/filler"_s).toStdString(), leftFree));
        FakeClock clock;
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();

        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::Failed);
        QVERIFY2(outcome.detail.startsWith(u"No printer is set up, and it could not be saved as a PDF file: "_s),
                 qPrintable(outcome.detail));
        QVERIFY2(outcome.detail.contains(u"No space left on device"_s), qPrintable(outcome.detail));
        QVERIFY2(outcome.detail.contains(folder), qPrintable(outcome.detail));
        QCOMPARE(filesIn(folder), QStringList{u"filler"_s});

        // With room again the certificate is saved, whole: the disk was the only reason.
        QVERIFY(QFile::remove(folder + u"/filler"_s));
        const PrintOutcome saved = printer.print(sample.form);
        QCOMPARE(saved.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(PdfReading::pageCount(saved.detail), 1);
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        QFile blocker(documents->filePath(u"a file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = blocker.fileName() + u"/Documents"_s;
        FakeClock clock;
        SystemCertificatePrinter printer(clock, printSystem, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        const PrintOutcome outcome = printer.print(sample.form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::Failed);
        QVERIFY2(outcome.detail.contains(folder), qPrintable(outcome.detail));
    }

    // Without a folder of its own, the certificate goes to the documents folder of the user's home.
    void theUsersDocumentsFolderByDefault()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", documents->path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        const QString folder = SystemCertificatePrinter::userDocumentsFolder();
        qputenv("HOME", home);
        if (!configHome.isNull()) {
            qputenv("XDG_CONFIG_HOME", configHome);
        }
        QCOMPARE(folder, documents->filePath(u"Documents"_s));
    }

private:
    std::unique_ptr<QTemporaryDir> documents;
    // The real print system, with no server to answer (CUPS_SERVER names a socket that is not there).
    std::shared_ptr<CupsPrintSystem> printSystem = std::make_shared<CupsPrintSystem>();
};

QTEST_MAIN(SystemCertificatePrinterTest)
#include "SystemCertificatePrinterTest.moc"
