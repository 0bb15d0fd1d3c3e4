// The real printer where no printer is installed: the certificate becomes a new PDF file in the documents folder,
// drawn at the PDF's resolution, one page, the form as large as fits and centred. The files are read back with
// poppler's tools.

#include "PdfReading.h"
#include "SampleResults.h"

#include "forms/Panel3D.h"
#include "results/SystemCertificatePrinter.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTest>

#include <memory>

using namespace quorbel;
using namespace quorbel::testing;
using namespace Qt::StringLiterals;

namespace {

const QString firstFile = u"Quorbel certificate 2026-12-22 1.pdf"_s;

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
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this test needs a machine without a default printer");
        QVERIFY2(PdfReading::toolsInstalled(),
                 "pdfinfo, pdftotext, pdftoppm and pdfimages (poppler-utils) are missing");
    }

    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        QVERIFY(documents->isValid());
    }

    // The folder is made when it is not there yet; the file is named after the program, the day and a number.
    void noPrinterSavesAPdfInTheDocumentsFolder()
    {
        const QString folder = documents->filePath(u"Documents"_s);
        FakeClock clock;
        clock.setToday(std::chrono::year(2026) / 12 / 22);
        SystemCertificatePrinter printer(clock, [folder] { return folder; });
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
        SystemCertificatePrinter printer(clock, [folder] { return folder; });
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
        SystemCertificatePrinter printer(clock, [folder] { return folder; });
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
        SystemCertificatePrinter printer(clock, [folder] { return folder; });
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

    void aFolderThatCannotBeMadeIsReported()
    {
        QFile blocker(documents->filePath(u"a file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = blocker.fileName() + u"/Documents"_s;
        FakeClock clock;
        SystemCertificatePrinter printer(clock, [folder] { return folder; });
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
};

QTEST_MAIN(SystemCertificatePrinterTest)
#include "SystemCertificatePrinterTest.moc"
