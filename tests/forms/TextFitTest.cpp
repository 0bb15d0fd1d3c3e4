// No text is cut: every caption the program sets at run time is shown whole, in the designed size when it fits,
// stepped down when it does not, on two lines below the smallest legible size and only then shortened at its end,
// always read whole by a screen reader. Checked from the pixels drawn, against the text extents. Also run on a
// doubled pixel ratio and with the Liberation fonts hidden, so that a wider fallback font stands in; and in every
// language the program speaks (the environment's, as the program chooses it), with the windows' own captions and the
// run-time texts as they are translated.

#include "CaptionInk.h"
#include "FormTestSupport.h"
#include "FormsByName.h"

#include "app/AboutBoxFlow.h"
#include "forms/controls/CaptionFit.h"
#include "forms/drawing/Fonts.h"
#include "quiz/logic/QuestionOrder.h"
#include "results/logic/ResultCaptions.h"
#include "texts/ProgramLanguage.h"
#include "texts/TranslatedText.h"

#include <QDate>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMenuBar>

#include <memory>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// A name of `length` characters, made of words of `word`, for the certificate's name line.
QString nameOf(qsizetype length, const QString& word)
{
    QString name;
    while (name.size() < length) {
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return name.left(length).trimmed();
}

// What a caption's lines say, put back together: the ellipsis of a shortened one left out.
QString joined(const FittedCaption& caption)
{
    QString text = caption.lines.join(QString());
    if (caption.shortened) {
        text.chop(1);
    }
    return text;
}

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

qreal advanceOf(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The caption control of a window by its design name: its caption, the area the caption is fitted in and the
// colour it is drawn on.
struct CaptionControl {
    QWidget* widget = nullptr;
    FittedCaption caption;
    QRect area;
    QColor background;
};

CaptionControl captionControl(FormWindow& form, const QString& name)
{
    auto* widget = form.clientArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (auto* panel = qobject_cast<Panel3D*>(widget)) {
        return {panel, panel->shownCaption(), panel->rect().adjusted(2, 2, -2, -2), panel->backgroundColour()};
    }
    if (auto* button = qobject_cast<PushButton3D*>(widget)) {
        return {button, button->shownCaption(), button->rect().adjusted(3, 3, -3, -3), button->backgroundColour()};
    }
    // The standard push button: a pixel of frame, a pixel lit above and left, two shaded below and right.
    if (auto* button = qobject_cast<PushButton*>(widget)) {
        return {button, button->shownCaption(), button->rect().adjusted(2, 2, -3, -3), button->backgroundColour()};
    }
    return {};
}

// A row for each caption of the windows' controls as they are made (translated, in another language), and for the
// texts the program sets at run time in the program's language, at their longest: what they show must be whole.
void addTranslatedCaptionRows()
{
    for (const QString& name : formNames()) {
        const auto window = createForm(name);
        for (QWidget* control : window->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<Panel3D*>(control) || qobject_cast<ClassicButton*>(control)) {
                const QString tag = QStringLiteral("as made, ") + name + QLatin1Char('/') + control->objectName();
                QTest::newRow(qPrintable(tag))
                    << name << control->objectName() << control->property("text").toString() << true;
            }
        }
    }
    using namespace std::chrono_literals;
    const ResultTexts longest =
        resultTexts({.correctFirstTry = 50, .total = 50, .elapsed = 123h + 59min + 59s}, "Quorbel");
    const ResultTexts shortest = resultTexts({.correctFirstTry = 0, .total = 1, .elapsed = 0s}, "Quorbel");
    const QString date = QLocale::system().toString(QDate(2026, 12, 24), QLocale::ShortFormat);
    SessionState state;
    state.problemsPerSession = 50;
    state.questionNumber = 50;
    const auto row = [](const char* tag, const char* form, const char* control, const UserText& text) {
        QTest::newRow(tag) << form << control << translated(text) << true;
    };
    row("translated heading", "Form3", "Panel3D5", longest.heading);
    row("translated date", "Form3", "Panel3D4", dateText(date.toStdString()));
    row("translated elapsed time past a day", "Form3", "Panel3D8", longest.elapsedTime);
    row("translated question count", "Form3", "Panel3D6", longest.questionCount);
    row("translated percentage, all right", "Form3", "Panel3D9", longest.percentage);
    row("translated percentage, none right", "Form3", "Panel3D9", shortest.percentage);
    row("translated grade", "Form3", "Panel3D2", shortest.grade);
    row("translated question counter", "Form1", "Command3D7", questionCounterText(state));
}

// The width a check box's caption has beside its square.
constexpr int checkBoxCaptionLeft = 2 + 13 + 5;

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutions();
        qInfo("speaking %s", useProgramLanguage(quorbelTranslations()).c_str());
    }

    // The run-time captions of the results form and the question form, and the name line with names of every
    // length: what they show must be whole wherever they are shown.
    void runTimeCaptionsAreWhole_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // A text of the program, unlike a name the child types, is never shortened.
        QTest::addColumn<bool>("neverShortened");
        const auto row = [](const char* tag, const char* form, const char* control, const QString& text) {
            QTest::newRow(tag) << form << control << text << false;
        };
        row("heading", "Form3", "Panel3D5", QStringLiteral("Quorbel LEVEL "));
        row("date, day month year", "Form3", "Panel3D4", QStringLiteral("TODAY'S DATE : 24 Dec 2026"));
        row("date, numbers", "Form3", "Panel3D4", QStringLiteral("TODAY'S DATE : 2026-12-24"));
        row("elapsed time past a day", "Form3", "Panel3D8", QStringLiteral("TOTAL TIME ELAPSED : 123:59:59"));
        row("question count", "Form3", "Panel3D6", QStringLiteral("TOTAL NUMBER OF QUESTION : 50"));
        row("percentage", "Form3", "Panel3D9", QStringLiteral("YOU MADE 100.00%, YOUR GRADE IS:"));
        row("grade", "Form3", "Panel3D2", QStringLiteral("D"));
        row("name, short", "Form3", "Panel3D7", QStringLiteral("Ann Lee"));
        row("name, 26 capitals", "Form3", "Panel3D7", QStringLiteral("ALEXANDRA MONTGOMERY-SMITH"));
        row("name, 31 mixed case", "Form3", "Panel3D7", QStringLiteral("Alexandra Montgomery-Smithfield"));
        row("name, 40 capitals", "Form3", "Panel3D7", nameOf(40, QStringLiteral("MONTGOMERY")));
        row("name, 70 mixed case", "Form3", "Panel3D7", nameOf(70, QStringLiteral("Montgomery-Smith")));
        row("name, 120 mixed case", "Form3", "Panel3D7", nameOf(120, QStringLiteral("Alexandrina")));
        row("name, 500 characters", "Form3", "Panel3D7", nameOf(500, QStringLiteral("Alexandra Montgomery-Smith")));
        row("name, 500 without a blank", "Form3", "Panel3D7", QString(500, QLatin1Char('W')));
        row("name, Greek", "Form3", "Panel3D7", QStringLiteral("Αλεξάνδρα Παπαδοπούλου-Καραγιάννη"));
        row("name, Chinese", "Form3", "Panel3D7", QString::fromUtf8("欧阳明月 司马长风 诸葛清泉 上官飞燕 慕容青山"));
        row("question counter", "Form1", "Command3D7", QStringLiteral("Question # 50 of 50"));
        addTranslatedCaptionRows();
    }

    void runTimeCaptionsAreWhole()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, neverShortened);
        const auto window = createForm(form);
        auto* widget = window->clientArea()->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        widget->setProperty("text", text);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const CaptionControl shown = captionControl(*window, control);
        QVERIFY(shown.widget);
        const FittedCaption& caption = shown.caption;
        const QFont designed = widget->font();
        const int smallest = std::min(designed.pixelSize(), smallestLegiblePixelSize);
        const int size = caption.font.pixelSize();
        qInfo("%s | %s | %d px of %d | %lld line(s)%s", qPrintable(QFontInfo(caption.font).family()),
              qPrintable(text.left(40)), size, designed.pixelSize(), static_cast<long long>(caption.lines.size()),
              caption.shortened ? ", shortened" : "");

        // The designed size where the text fits it; otherwise smaller, never below the smallest legible size, on a
        // second line only at that size, and shortened only when two lines at it cannot hold the text.
        const bool fitsDesigned = advanceOf(designed, text) + 2 <= shown.area.width();
        QCOMPARE(caption.font.family(), designed.family());
        QCOMPARE(caption.font.bold(), designed.bold());
        if (fitsDesigned) {
            QCOMPARE(caption.font, designed);
        }
        QVERIFY(size <= designed.pixelSize() && size >= smallest);
        QVERIFY(caption.lines.size() == 1 || size == smallest);
        QVERIFY(caption.lines.size() <= 2);
        QVERIFY(!caption.shortened || size == smallest);
        QVERIFY2(!caption.shortened || !neverShortened, qPrintable(caption.lines.join(u'|')));
        if (caption.shortened) {
            QVERIFY(withoutBlanks(text).startsWith(withoutBlanks(joined(caption))));
            QVERIFY(caption.lines.back().endsWith(QChar(0x2026)));
        } else {
            QCOMPARE(withoutBlanks(joined(caption)), withoutBlanks(text));
        }
        for (const QString& line : caption.lines) {
            QVERIFY2(advanceOf(caption.font, line) <= shown.area.width(), qPrintable(line));
        }
        QVERIFY(QFontMetricsF(caption.font).height() * static_cast<qreal>(caption.lines.size()) <=
                    shown.area.height() + 1 ||
                caption.lines.size() == 1);

        // Seen whole in the pixels drawn, without the focus marker that a focused button draws around its caption.
        widget->clearFocus();
        const QImage image = shown.widget->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRectF area(QPointF(shown.area.topLeft()) * ratio, QSizeF(shown.area.size()) * ratio);
        const QString cut = captionCutReason(image, area, shown.background, caption, ratio);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // A screen reader reads the whole text, unless the control has a name of its own ("Answer A").
        if (widget->accessibleName().isEmpty()) {
            QCOMPARE(accessibleNameOf(widget), text);
        }
    }

    // Names by their kind of fit, in the designed font and in a wider one alike.
    void namesFitByTheirLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("designedSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "Ann Lee" << true << 1 << false;
        QTest::newRow("26 capitals") << "ALEXANDRA MONTGOMERY-SMITH" << false << 1 << false;
        QTest::newRow("100 characters") << nameOf(100, QStringLiteral("Alexandrina")) << false << 2 << false;
        QTest::newRow("500 characters") << nameOf(500, QStringLiteral("Alexandra Montgomery-Smith")) << false << 2
                                        << true;
    }

    void namesFitByTheirLength()
    {
        QFETCH(QString, name);
        QFETCH(bool, designedSize);
        QFETCH(int, lines);
        QFETCH(bool, shortened);
        ResultsForm form;
        form.namePanel()->setText(name);
        const FittedCaption& caption = form.namePanel()->shownCaption();
        QCOMPARE(caption.font == form.namePanel()->font(), designedSize);
        QCOMPARE(caption.lines.size(), lines);
        QCOMPARE(caption.shortened, shortened);
    }

    // The labels set at run time shrink to fit, the About box's included.
    // The operation form's check boxes draw their caption on one line beside the square: it must fit as it is, in
    // every hinting a screen may draw it with.
    void checkBoxCaptionsAreWhole_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Check3D1", "Check3D2", "Check3D3", "Check3D4"}) {
            QTest::newRow(name) << name;
        }
    }

    void checkBoxCaptionsAreWhole()
    {
        QFETCH(QString, control);
        const auto window = createForm(QStringLiteral("Form6"));
        auto* box = window->clientArea()->findChild<CheckBox3D*>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(box);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const int room = box->width() - checkBoxCaptionLeft;
        for (const QFont::HintingPreference hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting,
                                                       QFont::PreferVerticalHinting, QFont::PreferFullHinting}) {
            QFont font = box->font();
            font.setHintingPreference(hinting);
            const QRectF ink = QFontMetricsF(font).tightBoundingRect(box->text());
            const qreal advance = advanceOf(font, box->text());
            qInfo("%s | %s | %.1f of %d px", qPrintable(QFontInfo(font).family()), qPrintable(box->text()), advance,
                  room);
            QVERIFY2(std::max(advance, ink.right()) + 1 <= room, qPrintable(box->text()));
        }
        // Drawn as measured: the caption's ink stays clear of the box's right edge.
        const QImage drawn = box->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        const QRect captionArea(qRound(checkBoxCaptionLeft * ratio), 0,
                                drawn.width() - qRound(checkBoxCaptionLeft * ratio), drawn.height());
        const QRect seen = inkBox(drawn, captionArea, box->backgroundColour());
        QVERIFY2(!seen.isEmpty(), "no caption drawn");
        QVERIFY2(seen.right() < drawn.width() - 1, qPrintable(box->text()));
    }

    // The start form's menu bar shows all its titles, none of them moved into an overflow menu.
    void theMenuBarShowsEveryTitle()
    {
        const auto window = createForm(QStringLiteral("startfrm"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* bar = window->findChild<QMenuBar*>();
        QVERIFY(bar);
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            QVERIFY2(!place.isEmpty() && place.right() < bar->width(), qPrintable(action->text()));
        }
    }

    void labelsSetAtRunTimeAreWhole_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("About title") << "AboutBox"
                                     << "Lbl_IconWorks"
                                     << "Quorbel";
        QTest::newRow("About version") << "AboutBox"
                                       << "Lbl_Version"
                                       << " VER. 4.00";
        QTest::newRow("About maker") << "AboutBox"
                                     << "Lbl_Microsoft"
                                     << "Orvane Software ";
        QTest::newRow("About version as designed") << "AboutBox"
                                                   << "Lbl_Version"
                                                   << "Version 3.20";
        QTest::newRow("About contact") << "AboutBox"
                                       << "Lbl_Info"
                                       << "Orvane Software\nP.O. Box 4127\nLakeside, OR 97000";
        QTest::newRow("About support") << "AboutBox"
                                       << "Lbl_InfoValues"
                                       << "Support: Monday to Friday, 9 AM to 5 PM, at 555-0142";
        QTest::newRow("instruction") << "Form6"
                                     << "Label1"
                                     << "Select one or any combination";
        QTest::newRow("problem") << "Form1"
                                 << "Label1"
                                 << "Christopher collected 2147483647 seashells on the beach during the summer "
                                    "holidays. His sister Alexandra collected 1999999999 seashells. How many more "
                                    "seashells did Christopher collect than his sister Alexandra?";
        QTest::newRow("answer") << "Form1"
                                << "Label2"
                                << "-2147483648";
        // As made and as the About box loads them, in the program's language.
        const auto instruction = createForm(QStringLiteral("Form6"));
        QTest::newRow("instruction as made")
            << "Form6"
            << "Label1" << instruction->clientArea()->findChild<Label*>(QStringLiteral("Label1"))->text();
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        for (const Label* label :
             {box.titleLabel(), box.versionLabel(), box.makerLabel(), box.contactLabel(), box.supportLabel()}) {
            QTest::newRow(qPrintable(QStringLiteral("About box as loaded, ") + label->objectName()))
                << "AboutBox" << label->objectName() << label->text();
        }
    }

    void labelsSetAtRunTimeAreWhole()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        const auto window = createForm(form);
        auto* label = window->clientArea()->findChild<Label*>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        QVERIFY(label->shrinksToFit());
        label->setText(text);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QFont shown = label->shownFont();
        qInfo("%s | %s | %d px of %d at %gx", qPrintable(QFontInfo(shown).family()), qPrintable(text.left(40)),
              shown.pixelSize(), label->font().pixelSize(), label->devicePixelRatioF());
        QVERIFY(fitsWhole(*label, shown));
        if (fitsWhole(*label, label->font())) {
            QCOMPARE(shown, label->font());
        } else {
            // The largest size that shows it whole.
            QFont larger = shown;
            larger.setPixelSize(shown.pixelSize() + 1);
            QVERIFY(!fitsWhole(*label, larger));
        }
        // Drawn as measured: the label's own pixels hold all the ink, none of it at a cut edge.
        const QImage drawn = label->grab().toImage();
        const QRect whole = labelTextInk(text, shown, label->width(), drawn.devicePixelRatio());
        const QRect seen = inkBox(drawn, drawn.rect(), label->backgroundColour());
        const int slack = qCeil(drawn.devicePixelRatio());
        QVERIFY2(std::abs(seen.left() - whole.left()) <= slack && std::abs(seen.top() - whole.top()) <= slack &&
                     std::abs(seen.right() - whole.right()) <= slack &&
                     std::abs(seen.bottom() - whole.bottom()) <= slack,
                 qPrintable(QStringLiteral("ink drawn %1,%2..%3,%4 where the whole text's is %5,%6..%7,%8")
                                .arg(seen.left())
                                .arg(seen.top())
                                .arg(seen.right())
                                .arg(seen.bottom())
                                .arg(whole.left())
                                .arg(whole.top())
                                .arg(whole.right())
                                .arg(whole.bottom())));
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
