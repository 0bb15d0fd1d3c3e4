// No text is cut on the printed certificate: the results and names of every length, saved as a PDF file (no printer
// is installed), are found whole on the page, from the page's pixels and its text. Also run on a doubled pixel ratio
// and with the Liberation fonts hidden, so that a wider fallback font stands in; and in each language the program
// speaks, as the environment asks for it.

#include "CaptionInk.h"
#include "PdfReading.h"
#include "SampleResults.h"

#include "ScriptedPrintSystem.h"
#include "forms/controls/Panel3D.h"
#include "results/SystemCertificatePrinter.h"
#include "texts/ProgramLanguage.h"

#include <QFontInfo>
#include <QTest>

#include <memory>

using namespace quorbel;
using namespace quorbel::testing;
using namespace Qt::StringLiterals;

namespace {

QString nameOf(qsizetype length, const QString& word)
{
    QString name;
    while (name.size() < length) {
        name += (name.isEmpty() ? QString() : u" "_s) + word;
    }
    return name.left(length).trimmed();
}

// A text as compared with what the page's text tool reads: ligatures as their letters, and without the blanks and
// hyphens, which it drops or adds where lines break.
QString comparable(const QString& text)
{
    QString letters = text.normalized(QString::NormalizationForm_KC);
    letters.remove(u' ');
    letters.remove(u'-');
    return letters;
}

} // namespace

class CertificateTextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(PdfReading::toolsInstalled(), "pdftotext and pdftoppm (poppler-utils) are missing");
        qInfo("speaking %s", useProgramLanguage(quorbelTranslations()).c_str());
    }

    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        QVERIFY(documents->isValid());
    }

    void everyCaptionIsWholeOnThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << u"Ann Lee"_s;
        QTest::newRow("26 capitals") << u"ALEXANDRA MONTGOMERY-SMITH"_s;
        QTest::newRow("31 mixed case") << u"Alexandra Montgomery-Smithfield"_s;
        QTest::newRow("70 characters") << nameOf(70, u"Montgomery-Smith"_s);
        QTest::newRow("500 characters") << nameOf(500, u"Alexandra Montgomery-Smith"_s);
        QTest::newRow("500 without a blank") << QString(500, u'W');
    }

    void everyCaptionIsWholeOnThePage()
    {
        QFETCH(QString, name);
        const QString folder = documents->path();
        FakeClock clock;
        // No printer is set up, so the page is saved as a PDF file.
        auto noPrinter = std::make_shared<ScriptedPrintSystem>();
        noPrinter->queue.reset();
        SystemCertificatePrinter printer(clock, noPrinter, [folder] { return folder; });
        SampleResults sample(printer);
        sample.open();
        ResultsForm& form = sample.form;
        form.namePanel()->setText(name);
        form.printPanel()->hide();
        form.nextPanel()->hide();
        const PrintOutcome outcome = printer.print(form);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);

        const QString text = PdfReading::text(outcome.detail);
        const QImage page = PdfReading::pageImage(outcome.detail, 150);
        QVERIFY(!page.isNull());
        // The form fills the marked part of the page; its pixels map onto the page's by one scale.
        const QRect formOnPage = markedBox(page);
        const double scale = static_cast<double>(formOnPage.width()) / form.width();
        QVERIFY2(std::abs(formOnPage.height() - form.height() * scale) <= 2, "the form is not where it is expected");

        for (Panel3D* panel :
             {form.headingPanel(), form.datePanel(), form.elapsedTimePanel(), form.questionCountPanel(),
              form.namePanel(), form.percentagePanel(), form.gradePanel()}) {
            const FittedCaption& caption = panel->shownCaption();
            qInfo("%s %s | %s | %d px of %d | %lld line(s)%s", qPrintable(panel->objectName()),
                  qPrintable(QFontInfo(caption.font).family()), qPrintable(panel->text().left(40)),
                  caption.font.pixelSize(), panel->font().pixelSize(), static_cast<long long>(caption.lines.size()),
                  caption.shortened ? ", shortened" : "");
            QVERIFY2(comparable(text).contains(comparable(caption.lines.join(QString()))),
                     qPrintable(panel->objectName() + u": "_s + text));
            const QRect area = panel->geometry().adjusted(2, 2, -2, -2);
            // A page pixel less on each side, so that the panel's bevel never counts as ink where the scale rounds.
            const QRectF areaOnPage =
                QRectF(formOnPage.left() + area.left() * scale, formOnPage.top() + area.top() * scale,
                       area.width() * scale, area.height() * scale)
                    .adjusted(1, 1, -1, -1);
            const QString cut = captionCutReason(page, areaOnPage, panel->backgroundColour(), caption, scale);
            QVERIFY2(cut.isEmpty(), qPrintable(panel->objectName() + u": "_s + cut));
        }
    }

private:
    std::unique_ptr<QTemporaryDir> documents;
};

QTEST_MAIN(CertificateTextFitTest)
#include "CertificateTextFitTest.moc"
