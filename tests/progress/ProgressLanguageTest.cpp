// The progress window in the language of the system's settings (run once each with LC_ALL set to de_DE.UTF-8,
// fr_FR.UTF-8 and es_ES.UTF-8, and under settings that ask for English, where nothing changes), offscreen, on a history
// the test makes: its toolbar, tabs, headers, filter and status line in that language, a session's start, percentage
// and seconds as its locale writes them, the report's words, and every control, tab and column heading whole at the
// window's size.
#include "progress/ProgressLanguage.h"
#include "progress/ChildProfileDialog.h"
#include "progress/ProgressWindow.h"
#include "progress/QuestionTableModel.h"
#include "progress/SessionTableModel.h"
#include "texts/BuiltInTranslation.h"

#include "ProgressTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <filesystem>
#include <map>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using testing::sessionOf;

namespace {

constexpr history::WallTimeMs march1 = 1772359200000; // 2026-03-01 10:00 UTC
constexpr history::WallTimeMs day = 86400000;

// What each language shows of the history below, written out by hand.
struct Expected {
    QStringList actions;
    QStringList tabs;
    QString startedHeading;
    QString fromBox;
    QStringList started;     // newest first
    QStringList percentages; // newest first
    QStringList outcomes;
    QString count;
    QString firstPicks; // the first pick of Robin's session, which took 4 s
    QString operationFilter;
    QString reportTitle;
    QString reportHeading;
    QString reportReading;
    QString reportPrinted;
    QString dateFormat; // the date boxes'
};

const std::map<std::string, Expected>& expectations()
{
    static const std::map<std::string, Expected> expected{
        // English, whatever else the settings name: every text as it has always been.
        {"en",
         {{u"Open class files…"_s, u"Open class folder…"_s, u"Open the school's classes…"_s, u"Export CSV…"_s,
           u"Print report…"_s, u"Child and practice…"_s},
          {u"Session"_s, u"Facts"_s, u"Class"_s, u"Progress"_s},
          u"Started"_s,
          u"From"_s,
          {u"2026-03-05 10:00"_s, u"2026-03-02 10:00"_s, u"2026-03-01 10:00"_s},
          {u"33.33%"_s, u"100.00%"_s, u"75.00%"_s},
          {u"finished"_s, u"left early"_s, u"finished"_s},
          u"3 of 3 sessions from 1 history"_s,
          u"C 6 ✗ after 4.0 s"_s,
          u"Division"_s,
          u"Quorbel progress report"_s,
          u"By operation"_s,
          u"addition: too little to tell yet (4 questions answered)"_s,
          u"Printed 2026-12-24."_s,
          u"yyyy-MM-dd"_s}},
        {"de",
         {{u"Dateien öffnen…"_s, u"Ordner öffnen…"_s, u"Schulklassen öffnen…"_s, u"CSV exportieren…"_s,
           u"Bericht drucken…"_s, u"Kind und Üben…"_s},
          {u"Runde"_s, u"Rechnungen"_s, u"Klasse"_s, u"Fortschritt"_s},
          u"Begonnen"_s,
          u"Von"_s,
          {u"05.03.26 10:00"_s, u"02.03.26 10:00"_s, u"01.03.26 10:00"_s},
          {u"33,33 %"_s, u"100,00 %"_s, u"75,00 %"_s},
          {u"beendet"_s, u"vorzeitig beendet"_s, u"beendet"_s},
          u"3 von 3 Runden aus 1 Verlauf"_s,
          u"C 6 ✗ nach 4,0 s"_s,
          u"Division"_s,
          u"Quorbel-Lernbericht"_s,
          u"Nach Rechenart"_s,
          u"Addition: noch zu wenig, um etwas zu sagen (4 Aufgaben beantwortet)"_s,
          u"Gedruckt am 24.12.26."_s,
          u"dd.MM.yy"_s}},
        {"fr",
         {{u"Ouvrir…"_s, u"Ouvrir un dossier…"_s, u"Classes de l'école…"_s, u"Exporter en CSV…"_s,
           u"Imprimer le bilan…"_s, u"Profil de l'enfant…"_s},
          {u"Partie"_s, u"Calculs"_s, u"Classe"_s, u"Progrès"_s},
          u"Début"_s,
          u"Du"_s,
          {u"05/03/2026 10:00"_s, u"02/03/2026 10:00"_s, u"01/03/2026 10:00"_s},
          {u"33,33\u00a0%"_s, u"100,00\u00a0%"_s, u"75,00\u00a0%"_s},
          {u"terminée"_s, u"quittée avant la fin"_s, u"terminée"_s},
          u"3 parties sur 3, de 1 historique"_s,
          u"C 6 ✗ après 4,0 s"_s,
          u"Division"_s,
          u"Bilan de progrès Quorbel"_s,
          u"Par opération"_s,
          u"addition : trop peu pour le dire encore (4 questions répondues)"_s,
          u"Imprimé le 24/12/2026."_s,
          u"dd/MM/yyyy"_s}},
        {"es",
         {{u"Abrir archivos…"_s, u"Abrir carpeta…"_s, u"Clases del centro…"_s, u"Exportar a CSV…"_s,
           u"Imprimir informe…"_s, u"Niño y práctica…"_s},
          {u"Ronda"_s, u"Cálculos"_s, u"Clase"_s, u"Progreso"_s},
          u"Inicio"_s,
          u"Desde"_s,
          {u"5/3/26 10:00"_s, u"2/3/26 10:00"_s, u"1/3/26 10:00"_s},
          {u"33,33 %"_s, u"100,00 %"_s, u"75,00 %"_s},
          {u"terminada"_s, u"abandonada antes"_s, u"terminada"_s},
          u"3 de 3 rondas de 1 historial"_s,
          u"C 6 ✗ a los 4,0 s"_s,
          u"División"_s,
          u"Informe de progreso de Quorbel"_s,
          u"Por operación"_s,
          u"suma: aún es pronto para saberlo (4 preguntas respondidas)"_s,
          u"Impreso el 24/12/26."_s,
          u"d/M/yy"_s}},
    };
    return expected;
}

// Three sessions in the user's own history: Sam adding (3 of 4 right first), Robin dividing (wrong first, passed,
// right), and a session of subtraction left early after eleven questions, all right.
struct Rig {
    QTemporaryDir folder;
    fs::path own = fs::path(folder.filePath(u"data/Quorbel/history.sqlite"_s).toStdString());
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    std::unique_ptr<ProgressWindow> window;
    bool read = false;

    Rig()
    {
        {
            const auto store = history::HistoryStore::openOwn(own, 0);
            store->apply(sessionOf("a", march1, "Sam", Operation::Addition, "rrwr", 2000));
            store->apply(sessionOf("b", march1 + 4 * day, "Robin", Operation::Division, "w-r", 4000));
            store->apply(sessionOf("c", march1 + day, "", Operation::Subtraction, "rrrrrrrrrrr", 1000, true));
        }
        // On a machine of a school: the school's action is in the toolbar too, the most actions there are.
        const QString schoolSetting = folder.filePath(u"school.conf"_s);
        QFile(schoolSetting).open(QIODevice::WriteOnly);
        ProgressWindow::Services services{dialogs, printer, [this] { return folder.path(); },
                                          [] { return u"2026-12-24"_s; }};
        services.school.settingFile = schoolSetting.toStdString();
        window = std::make_unique<ProgressWindow>(std::move(services));
        window->openOwnHistory(own);
        read = testing::waitForReading(*window);
        window->show();
    }

    QStringList column(int column) const
    {
        const QAbstractItemModel* model = window->sessionsTable()->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }
};

} // namespace

class ProgressLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("TZ", "UTC");
        language_ = useProgressLanguage(quorbelProgressTranslations());
        QVERIFY2(expectations().contains(language_), language_.c_str());
        expected_ = &expectations().at(language_);
    }

    void theWindowSpeaksTheLanguage();
    void numbersDatesAndTimesAreTheLocales();
    void theReportSpeaksTheLanguage();
    void everyControlTabAndHeadingIsWhole();
    void theChartsChoiceOfPointsIsWhole();
    void childAndPracticeIsWhole();

private:
    std::string language_;
    const Expected* expected_ = nullptr;
};

void ProgressLanguageTest::theWindowSpeaksTheLanguage()
{
    Rig rig;
    QVERIFY(rig.read);
    // In the toolbar's rows in order (on a narrow screen the last actions take a second row).
    QStringList actions;
    for (const QToolBar* toolBar : rig.window->findChildren<QToolBar*>()) {
        for (const QAction* action : toolBar->actions()) {
            actions << action->text();
        }
    }
    QCOMPARE(actions, expected_->actions);
    auto* tabs = rig.window->findChild<QTabWidget*>(u"detailTabs"_s);
    QVERIFY(tabs);
    QStringList titles;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        titles << tabs->tabText(tab);
    }
    QCOMPARE(titles, expected_->tabs);
    QCOMPARE(rig.window->sessionsTable()->model()->headerData(SessionTableModel::Started, Qt::Horizontal).toString(),
             expected_->startedHeading);
    QCOMPARE(rig.window->findChild<QCheckBox*>(u"fromFilter"_s)->text(), expected_->fromBox);
    QCOMPARE(rig.column(SessionTableModel::Outcome), expected_->outcomes);
    QCOMPARE(rig.window->findChild<QLabel*>(u"countLabel"_s)->text(), expected_->count);
    QCOMPARE(rig.window->operationFilter()->itemText(4), expected_->operationFilter);
    rig.window->showPendingMessages();
    QVERIFY(rig.dialogs.messages.empty());
}

void ProgressLanguageTest::numbersDatesAndTimesAreTheLocales()
{
    Rig rig;
    QVERIFY(rig.read);
    QCOMPARE(rig.column(SessionTableModel::Started), expected_->started);
    QCOMPARE(rig.column(SessionTableModel::Percentage), expected_->percentages);
    rig.window->openSession(0);
    const QAbstractItemModel* questions = rig.window->questionsTable()->model();
    QCOMPARE(questions->index(0, QuestionTableModel::Picks).data().toString().section(u", "_s, 0, 0),
             expected_->firstPicks);
    // The date boxes write a day as the locale does.
    auto* from = rig.window->findChild<QDateEdit*>(u"fromDate"_s);
    QVERIFY(from);
    QCOMPARE(from->displayFormat(), expected_->dateFormat);
    if (language_ != "en") {
        QCOMPARE(from->locale().language(), QLocale(QString::fromStdString(language_)).language());
    }
}

void ProgressLanguageTest::theReportSpeaksTheLanguage()
{
    Rig rig;
    QVERIFY(rig.read);
    QVERIFY(testing::waitForFacts(*rig.window));
    rig.window->printReport();
    QCOMPARE(rig.printer.reports.size(), 1u);
    const QString report = rig.printer.reports[0];
    QVERIFY2(report.startsWith(expected_->reportTitle), qPrintable(report));
    QVERIFY2(report.contains(expected_->reportHeading), qPrintable(report));
    QVERIFY2(report.contains(expected_->reportReading), qPrintable(report));
    QVERIFY2(report.contains(expected_->reportPrinted), qPrintable(report));
    // (A report's text has its no-break spaces as spaces.)
    QVERIFY2(report.contains(QString(expected_->count).replace(u'\u00a0', u' ')), qPrintable(report));
    QVERIFY2(report.contains(QString(expected_->percentages.back()).replace(u'\u00a0', u' ')), qPrintable(report));
}

void ProgressLanguageTest::everyControlTabAndHeadingIsWhole()
{
    Rig rig;
    QVERIFY(rig.read);
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QCoreApplication::processEvents();
    QStringList cut = testing::partsCutIn(*rig.window);
    for (const QToolBar* toolBar : rig.window->findChildren<QToolBar*>()) {
        for (QAction* action : toolBar->actions()) {
            if (!toolBar->widgetForAction(action)->isVisible()) {
                cut << action->text();
            }
        }
    }
    // Every tab's title whole: the bar needs no scroll buttons, and no tab is narrower than its title asks.
    QTabBar* bar = rig.window->findChild<QTabWidget*>(u"detailTabs"_s)->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
        const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(tab));
        if (bar->tabRect(tab).width() < needed || bar->tabRect(tab).right() > bar->width()) {
            cut << bar->tabText(tab);
        }
    }
    // Every column heading of the sessions and of a session's questions at its width as the window opens.
    for (QTableView* table : {rig.window->sessionsTable(), rig.window->questionsTable()}) {
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->sectionSize(column) < header->sectionSizeHint(column)) {
                cut << u"%1 %2 of %3"_s.arg(header->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(header->sectionSize(column))
                           .arg(header->sectionSizeHint(column));
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
}

// The charts' choice of points names the step the days chose in its first entry once the facts are worked out: shown
// while they still were, it grows to show the whole of it.
void ProgressLanguageTest::theChartsChoiceOfPointsIsWhole()
{
    Rig rig;
    QVERIFY(rig.read);
    rig.window->showTab(ProgressWindow::ChartsTab);
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    auto* step = rig.window->findChild<QComboBox*>(u"trendStep"_s);
    QVERIFY(step);
    const QString before = step->currentText();
    QVERIFY(testing::waitForFacts(*rig.window));
    rig.window->showTab(ProgressWindow::ChartsTab);
    QCoreApplication::processEvents();
    QVERIFY2(step->currentText() != before, qPrintable(before));
    QStyleOptionComboBox box;
    box.initFrom(step);
    const int room =
        step->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, step).width();
    const int written = step->fontMetrics().horizontalAdvance(step->currentText());
    QVERIFY2(room >= written, qPrintable(u"%1: %2 of %3"_s.arg(step->currentText()).arg(room).arg(written)));
}

// Child and practice… shows its controls whole, the share of the session chosen among them.
void ProgressLanguageTest::childAndPracticeIsWhole()
{
    Rig rig;
    QVERIFY(rig.read);
    rig.window->editChildProfile();
    ChildProfileDialog* dialog = rig.window->childProfileDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isReadingOutlook(); }, 60000));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    QStringList cut = testing::partsCutIn(*dialog);
    for (const QComboBox* box : dialog->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        for (int item = 0; item < box->count(); ++item) {
            if (room < box->fontMetrics().horizontalAdvance(box->itemText(item))) {
                cut << box->itemText(item);
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
}

} // namespace quorbel::progress

QTEST_MAIN(quorbel::progress::ProgressLanguageTest)
#include "ProgressLanguageTest.moc"
