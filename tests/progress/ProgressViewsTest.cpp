// The views of which facts, which child and the report, offscreen, on a class of two children made by hand: the
// grids' cells with their marks, tooltips and what a screen reader reads; what keeps going wrong; the class table's
// rows and order; the report's sections; the rule for a session left before its results; a class's folder opened in
// one step from the dialog's folder; and what the window's threads must not do: add files while the export runs, show
// a table made for what is no longer shown, outlive a window that goes.
#include "progress/ProgressWindow.h"

#include "facts/FactState.h"
#include "progress/ClassTableModel.h"
#include "progress/ClassTableView.h"
#include "progress/FactGridModel.h"
#include "progress/FactStateLook.h"
#include "progress/FactsView.h"
#include "progress/ProgressReport.h"
#include "progress/SessionTableModel.h"

#include "HandMadeHistory.h"
#include "PdfReading.h"
#include "ProgressTestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using testing::AskedFact;
using testing::sessionOfFacts;

namespace {

// The sessions' dates are counted from this instant: seven days on is 9 March, 14 is the 16th, 21
// the 23rd and 22 the 24th. The dates expected in the tooltips and the split at the last four
// weeks rest on it, so moving it changes those expectations as well.
constexpr history::WallTimeMs march2 = 1772470800000; // 2026-03-02 17:00 UTC
constexpr history::WallTimeMs day = 86400000;
constexpr Operation times = Operation::Multiplication;
constexpr Operation divided = Operation::Division;

// The name passes through QFile::encodeName, the bytes Qt itself hands the file system, so that
// the history store opens the same file that a Qt path names.
fs::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Ann practises multiplication: 7 × 8 missed three times (needs practice), 3 × 4 right five times (known), 6 × 7
// missed and then right (getting there); a session left with two answered and one on the screen, and one left on its
// first question. Ben practises division: 56 ÷ 8 missed twice, 81 ÷ 9 right three times, 12 ÷ 3 right once.
void writeClass(const QString& folder)
{
    // Gives a child a folder of its own with one history in it. The folder has to be there before
    // the store is opened in it, and each session's events are applied as one batch.
    const auto write = [&](const QString& child, const std::vector<std::vector<history::HistoryEvent>>& sessions) {
        QDir().mkpath(folder + u"/"_s + child);
        const auto store = history::HistoryStore::openOwn(localPath(folder + u"/"_s + child + u"/history.sqlite"_s), 0);
        store->updateProfile(child.toStdString(), std::nullopt);
        for (const auto& session : sessions) {
            store->apply(session);
        }
    };
    // In all Ann answers 3 + 3 + 2 + 2 = 10 questions, 1 + 2 + 1 + 2 = 6 of them right at the
    // first pick. The two '?' questions, in a4 and a5, are asked but never answered. The class
    // table and the report are checked against these sums.
    write(u"Ann"_s,
          {sessionOfFacts("a1", march2, "Ann", {{times, 7, 8, 'w'}, {times, 3, 4, 'r'}, {times, 6, 7, 'w'}}),
           sessionOfFacts("a2", march2 + 7 * day, "Ann", {{times, 7, 8, 'w'}, {times, 3, 4, 'r'}, {times, 6, 7, 'r'}}),
           sessionOfFacts("a3", march2 + 14 * day, "Ann", {{times, 7, 8, 'w'}, {times, 3, 4, 'r'}}),
           sessionOfFacts("a4", march2 + 21 * day, "Ann", {{times, 3, 4, 'r'}, {times, 3, 4, 'r'}, {times, 6, 7, '?'}}),
           sessionOfFacts("a5", march2 + 22 * day, "Ann", {{times, 7, 8, '?'}})});
    // Ben answers 2 + 2 + 2 = 6 questions, 1 + 1 + 2 = 4 of them right at the first pick, and
    // leaves no session early.
    write(u"Ben"_s, {sessionOfFacts("b1", march2 + day, "Ben", {{divided, 56, 8, 'w'}, {divided, 81, 9, 'r'}}),
                     sessionOfFacts("b2", march2 + 8 * day, "Ben", {{divided, 56, 8, 'w'}, {divided, 81, 9, 'r'}}),
                     sessionOfFacts("b3", march2 + 15 * day, "Ben", {{divided, 81, 9, 'r'}, {divided, 12, 3, 'r'}})});
}

// The class opened from its folder through the dialog, today 2026-03-31, the filter on March.
struct ClassRig {
    // Members are destroyed in reverse order, so the window below goes before the dialogs, the
    // printer and this folder, which its services refer to. Keep the window declared after them.
    QTemporaryDir folder;
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    testing::HeldReading reading;
    testing::HeldFacts facts;
    // This one has no hold(): an export started in the window stops at the gate in any rig, and
    // goes on only after release(). The reading and the facts above pass straight through until
    // they are held.
    testing::HeldExport exporting;
    // The folders the window asked to have kept, oldest first. The last is what it is told when it
    // asks for the folder last used, so a test may append one to pretend it was used.
    QStringList keptFolders;
    std::unique_ptr<ProgressWindow> window;

    // With false the class is written but no window is made, which lets a test hold the facts
    // before a worker can begin; it then calls open(true) itself.
    explicit ClassRig(bool open = true)
    {
        writeClass(classFolder());
        if (open) {
            // The parameter hides the method of the same name, hence the explicit this.
            this->open();
        }
    }
    // The facts are waited for, unless they are held.
    QString classFolder() const { return folder.filePath(u"class"_s); }

    void open(bool factsHeld = false)
    {
        // These lambdas capture the rig itself, so the rig has to outlive the window that calls
        // them. The held functions added below own their shared state instead and may run on after
        // both are gone.
        ProgressWindow::Services services{dialogs, printer, [this] { return folder.path(); },
                                          [] { return u"2026-03-31"_s; }};
        services.lastFolder = [this] { return keptFolders.isEmpty() ? QString() : keptFolders.back(); };
        services.keepFolder = [this](const QString& kept) { keptFolders << kept; };
        // Each withIt() replaces a different function of the services and leaves the others as
        // they were, so the order of the three wrappings does not matter. It captures the state
        // shared at this moment: a HeldFacts put in the rig's place later would have no hold on
        // this window.
        window = std::make_unique<ProgressWindow>(exporting.withIt(facts.withIt(reading.withIt(services))));
        window->show();
        // The answer has to be in the script before openFolder() asks for it; with an empty script
        // the dialog answers with an empty folder, as a cancelled one would.
        dialogs.classFolders = {classFolder()};
        window->openFolder();
        // The eight sessions run from 2 to 24 March, so this filter leaves none out; its last day
        // sets where the recent four weeks end.
        SessionFilter march;
        march.from = std::chrono::year(2026) / 3 / 1;
        march.to = std::chrono::year(2026) / 3 / 31;
        window->setFilter(march);
        // With the facts held, waiting for them would run to the 60 second bound and give false,
        // so only the reading is waited for then.
        ready = factsHeld ? testing::waitForReading(*window) : testing::waitForFacts(*window);
    }
    // False if the wait ran out. A QVERIFY in open() would return from open() alone and let the
    // test run on, so each test that opens through the constructor checks this itself.
    bool ready = false;

    // The proxy in front of the session model: its row count is that of the list as filtered, its
    // order that of the list as sorted.
    QAbstractItemModel* sessions() const { return window->sessionsTable()->model(); }
    // The row of the session that started at `at`, in the list as sorted now.
    int rowStartedAt(history::WallTimeMs at) const
    {
        // The search goes through the source model behind the proxy, so the row it gives is one
        // for sourceCell() and not for sessions(). The casts are unchecked: they hold only while
        // the table shows a SessionTableModel through one QSortFilterProxyModel.
        const auto* source = static_cast<const SessionTableModel*>(
            static_cast<const QSortFilterProxyModel*>(window->sessionsTable()->model())->sourceModel());
        for (int row = 0; row < source->rowCount(); ++row) {
            if (source->sessionAt(row).record.startedAt == at) {
                return row;
            }
        }
        // No session began then. Passed on to sourceCell(), this row makes an invalid index and so
        // an empty text, which fails a comparison with an expected number.
        return -1;
    }
    QString sourceCell(int row, int column) const
    {
        const auto* proxy = static_cast<const QSortFilterProxyModel*>(window->sessionsTable()->model());
        return proxy->sourceModel()->index(row, column).data().toString();
    }
    // An empty name chooses all children together. updateViews() comes last, so that the grids a
    // test asks for next belong to the child and the tab just chosen.
    FactsView* shownFacts(const QString& child)
    {
        window->chooseChild(child);
        window->showTab(ProgressWindow::FactsTab);
        window->updateViews();
        return window->factsView();
    }
};

// A grid's cell by its numbers, as the grid's headers name them.
QModelIndex cellOf(QTableView& grid, int row, int column)
{
    // Compares header numbers, not positions: in Ann's multiplication grid, with rows 3, 6, 7 and
    // columns 4, 7, 8, asking for 7 and 8 gives the index (2, 2). A number no header has leaves -1
    // and so an invalid index, which the caller has to check.
    QAbstractItemModel* model = grid.model();
    int r = -1;
    int c = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        r = model->headerData(i, Qt::Vertical).toInt() == row ? i : r;
    }
    for (int i = 0; i < model->columnCount(); ++i) {
        c = model->headerData(i, Qt::Horizontal).toInt() == column ? i : c;
    }
    return model->index(r, c);
}

// The header texts in the order they stand, so that one comparison checks which numbers are there
// and how they are sorted.
QStringList sideOf(QTableView& grid, Qt::Orientation orientation)
{
    QStringList numbers;
    QAbstractItemModel* model = grid.model();
    const int count = orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
    for (int i = 0; i < count; ++i) {
        numbers << model->headerData(i, orientation).toString();
    }
    return numbers;
}

// Texts are taken in the model's present row order, so comparing the list checks the sorting along
// with the contents.
QStringList columnOf(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// What a screen reader reads of a grid's cell: its name through the table's accessible interface.
QString spokenCell(QTableView& grid, const QModelIndex& cell)
{
    // The cell is asked for by its model row and column, headers not counted. Where there is no
    // accessible table or cell the text is empty, which cannot equal an expected tooltip.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    if (table == nullptr || table->tableInterface() == nullptr) {
        return {};
    }
    QAccessibleInterface* at = table->tableInterface()->cellAt(cell.row(), cell.column());
    return at != nullptr ? at->text(QAccessible::Name) : QString();
}

} // namespace

// Nothing is shared between the tests: each that needs a window makes a ClassRig with its own
// temporary folder. Qt Test finds the private slots by name, runs initTestCase() once before the
// others, and a slot ending in _data before the test it gives rows to.
class ProgressViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's standard locations then point to places of their own for tests, so that the user's
        // real settings and data are left alone.
        QStandardPaths::setTestModeEnabled(true);
        // Set before any time is converted: sessions are stored as UTC instants, and in a zone far
        // enough east 17:00 UTC already falls on the next day, which would shift the expected
        // dates.
        qputenv("TZ", "UTC");
        // The expected texts have British dates, such as 16/03/2026, and a decimal point, as in
        // 3.0 s; under the locale of the machine they could differ.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void eachFactIsACellMarkedByItsStateWithItsNumbersInItsTooltip_data();
    void eachFactIsACellMarkedByItsStateWithItsNumbersInItsTooltip();
    void theStatesDifferInMarkAndLightnessNotInHueAlone();
    void whatKeepsGoingWrongComesWorstFirstAndTheLegendSaysTheRule();
    void theFactsFollowTheChildAndTheOperationChosen();
    void theClassTableHasARowAChildAndTheClassLast();
    void aChildsRowOpensThatChildsFacts();
    void aSessionLeftCountsOnlyItsAnswers();
    void theReportHasASectionAChildAndTheClassAndSaysItsFilter();
    void theReportOfOneChildHoldsItsSessions();
    void aLongClassReportBeginsEachChildOnAPage();
    void theFolderDialogBeginsInTheFolderLastUsedOrTheHome();
    void filesReadWhileTheExportRunsWaitForItsEnd();
    void aTableMadeForWhatIsNoLongerShownIsDropped();
    void aWindowClosedWhileItsFactsAreMadeLeavesTheirThreadSafely_data();
    void aWindowClosedWhileItsFactsAreMadeLeavesTheirThreadSafely();
    void theReportWaitsForTheFactsAndAWindowClosedMeanwhileGoesAfterIt();
};

void ProgressViewsTest::eachFactIsACellMarkedByItsStateWithItsNumbersInItsTooltip_data()
{
    // The operation and the state travel as int: the test casts the first back to its enum and
    // compares the second with the number the grid gives under stateRole.
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("tooltip");
    // Missed on 2, 9 and 16 March. The session of the 24th also put 7 × 8 on the screen but was
    // left before an answer, so it adds no asking and the last date stays the 16th. The median is
    // the 3000 ms sessionOfFacts() uses by default.
    QTest::newRow("needs practice") << u"Ann"_s << int(times) << 7 << 8 << int(facts::FactState::NeedsPractice)
                                    << u"\u2717"_s
                                    << QStringList{u"7 × 8: needs practice"_s,
                                                   u"asked: 3"_s,
                                                   u"right at the first pick: 0"_s,
                                                   u"median time to the first pick: 3.0 s"_s,
                                                   u"last askings, oldest first: wrong, wrong, wrong"_s,
                                                   u"last asked: 16/03/2026"_s};
    // Once in each of the first three sessions and twice in the fourth makes five askings, the
    // last on 23 March.
    QTest::newRow("known") << u"Ann"_s << int(times) << 3 << 4 << int(facts::FactState::Known) << u"\u2713"_s
                           << QStringList{u"3 × 4: known"_s,
                                          u"asked: 5"_s,
                                          u"right at the first pick: 5"_s,
                                          u"median time to the first pick: 3.0 s"_s,
                                          u"last askings, oldest first: right, right, right, right, right"_s,
                                          u"last asked: 23/03/2026"_s};
    // Missed on 2 March and right on the 9th. The third time, on the 23rd, it was left unanswered
    // on the screen, so it counts neither as an asking nor as the last date.
    QTest::newRow("getting there") << u"Ann"_s << int(times) << 6 << 7 << int(facts::FactState::GettingThere)
                                   << u"\u25d0"_s
                                   << QStringList{u"6 × 7: getting there"_s,
                                                  u"asked: 2"_s,
                                                  u"right at the first pick: 1"_s,
                                                  u"median time to the first pick: 3.0 s"_s,
                                                  u"last askings, oldest first: wrong, right"_s,
                                                  u"last asked: 09/03/2026"_s};
    // Never asked, yet it has a cell: row 3 is there for 3 × 4 and column 7 for 6 × 7, and the
    // grid fills every crossing of its rows and columns.
    QTest::newRow("not yet seen") << u"Ann"_s << int(times) << 3 << 7 << int(facts::FactState::NotYetSeen)
                                  << u"\u00b7"_s << QStringList{u"3 × 7: not yet seen"_s, u"not asked yet"_s};
    // A division stands where its multiplication does: the quotient down, the divisor across.
    QTest::newRow("a division") << u"Ben"_s << int(divided) << 7 << 8 << int(facts::FactState::NeedsPractice)
                                << u"\u2717"_s
                                << QStringList{u"56 ÷ 8: needs practice"_s,
                                               u"asked: 2"_s,
                                               u"right at the first pick: 0"_s,
                                               u"median time to the first pick: 3.0 s"_s,
                                               u"last askings, oldest first: wrong, wrong"_s,
                                               u"last asked: 10/03/2026"_s};
}

void ProgressViewsTest::eachFactIsACellMarkedByItsStateWithItsNumbersInItsTooltip()
{
    QFETCH(QString, child);
    QFETCH(int, operation);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, state);
    QFETCH(QString, mark);
    QFETCH(QStringList, tooltip);
    ClassRig rig;
    QVERIFY(rig.ready);
    // A child who has no questions of an operation has no grid for it, and gridOf() then gives
    // null.
    QTableView* grid = rig.shownFacts(child)->gridOf(static_cast<Operation>(operation));
    QVERIFY(grid != nullptr);
    const QModelIndex cell = cellOf(*grid, row, column);
    QVERIFY(cell.isValid());
    QCOMPARE(cell.data(FactGridModel::stateRole).toInt(), state);
    QCOMPARE(cell.data().toString(), mark);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString().split(u'\n'), tooltip);
    // A screen reader reads the same numbers, in one line.
    QCOMPARE(spokenCell(*grid, cell), tooltip.join(u"; "_s));
}

void ProgressViewsTest::theStatesDifferInMarkAndLightnessNotInHueAlone()
{
    const std::vector<facts::FactState> states{facts::FactState::Known, facts::FactState::NeedsPractice,
                                               facts::FactState::GettingThere, facts::FactState::NotYetSeen};
    QStringList marks;
    std::vector<int> greys;
    for (const facts::FactState state : states) {
        const FactStateLook look = lookOf(state);
        marks << look.mark;
        // qGray() weighs red, green and blue into one lightness from 0 to 255, roughly what is
        // left of a colour on a black and white copy.
        greys.push_back(qGray(look.fill.rgb()));
        // The mark stands out from its cell in a grey copy too.
        QVERIFY2(std::abs(qGray(look.ink.rgb()) - qGray(look.fill.rgb())) >= 100, qPrintable(look.mark));
    }
    QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), 4);
    // Once sorted, comparing neighbours is enough: if each step is at least 30, any two of the
    // four fills are at least 30 apart.
    std::sort(greys.begin(), greys.end());
    for (std::size_t i = 1; i < greys.size(); ++i) {
        QVERIFY2(greys[i] - greys[i - 1] >= 30, "two states would look alike in grey");
    }
    QVERIFY(lookOf(facts::FactState::NeedsPractice).hatched);
}

void ProgressViewsTest::whatKeepsGoingWrongComesWorstFirstAndTheLegendSaysTheRule()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    // No child is named, so the misses of both children are listed together.
    FactsView* view = rig.shownFacts(QString());
    QAbstractItemModel* trouble = view->troubleTable()->model();
    // Missed at least twice and not known: 7 × 8 (three misses) before 56 ÷ 8 (two).
    QCOMPARE(columnOf(*trouble, 0), (QStringList{u"7 × 8"_s, u"56 ÷ 8"_s}));
    QCOMPARE(trouble->index(0, 2).data().toString(), u"missed 3 of 3"_s);
    // The last four weeks end with the filter's last day, the 31st: two of its askings, one before.
    QCOMPARE(trouble->index(0, 3).data().toString(), u"0 of 2 right (0 %)"_s);
    // The 28 days that end on 31 March begin on the 4th. So 7 × 8 on the 9th and 16th falls into
    // the column before this one, and its asking on 2 March into this one.
    QCOMPARE(trouble->index(0, 4).data().toString(), u"0 of 1 right (0 %)"_s);
    for (const facts::FactState state : {facts::FactState::Known, facts::FactState::NeedsPractice,
                                         facts::FactState::GettingThere, facts::FactState::NotYetSeen}) {
        // Each rule's label is found by its object name, which ends in the number of the state.
        // Its text is compared with stateRule() itself, escaped because the label holds HTML, so
        // the legend cannot drift from the rule in use.
        auto* rule = view->legend()->findChild<QLabel*>(u"legendRule%1"_s.arg(static_cast<int>(state)));
        QVERIFY(rule != nullptr);
        QVERIFY2(rule->text().contains(QString::fromStdString(std::string(facts::stateRule(state))).toHtmlEscaped()),
                 qPrintable(rule->text()));
    }
    QVERIFY(view->legend()->accessibleDescription().contains(u"known (\u2713)"_s));
}

void ProgressViewsTest::theFactsFollowTheChildAndTheOperationChosen()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    FactsView* view = rig.shownFacts(u"Ann"_s);
    QVERIFY(view->gridOf(times) != nullptr);
    QVERIFY(view->gridOf(divided) == nullptr);
    // Only numbers that occur have a row or column: 3 × 4, 6 × 7 and 7 × 8 give the first factors
    // 3, 6, 7 down and the second factors 4, 7, 8 across.
    QCOMPARE(sideOf(*view->gridOf(times), Qt::Vertical), (QStringList{u"3"_s, u"6"_s, u"7"_s}));
    QCOMPARE(sideOf(*view->gridOf(times), Qt::Horizontal), (QStringList{u"4"_s, u"7"_s, u"8"_s}));
    QVERIFY(view->heading()->text().contains(u"Facts of Ann"_s));

    view = rig.shownFacts(QString());
    QVERIFY(view->gridOf(times) != nullptr);
    QVERIFY(view->gridOf(divided) != nullptr);
    QVERIFY(view->heading()->text().contains(u"all 2 children together"_s));
    // The quotients of 12 ÷ 3, 56 ÷ 8 and 81 ÷ 9, in rising order.
    QCOMPARE(sideOf(*view->gridOf(divided), Qt::Vertical), (QStringList{u"4"_s, u"7"_s, u"9"_s}));

    // The entry is looked up by its operation and not by its place in the list, so the test does
    // not depend on the order of the entries.
    rig.window->operationFilter()->setCurrentIndex(rig.window->operationFilter()->findData(int(divided)));
    rig.window->updateViews();
    QVERIFY(view->gridOf(times) == nullptr);
    QVERIFY(view->gridOf(divided) != nullptr);
    // 7 × 8 has more misses but is a multiplication, so the filter takes it out of this table too.
    QCOMPARE(columnOf(*view->troubleTable()->model(), 0), QStringList{u"56 ÷ 8"_s});
}

void ProgressViewsTest::theClassTableHasARowAChildAndTheClassLast()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    rig.window->showTab(ProgressWindow::ClassTab);
    QTableView* table = rig.window->classTableView()->table();
    QAbstractItemModel* rows = table->model();
    QCOMPARE(columnOf(*rows, ClassTableModel::Child), (QStringList{u"Ann"_s, u"Ben"_s, u"The class together"_s}));
    // Ann's session left on its first question answered nothing, and is no session of hers.
    QCOMPARE(columnOf(*rows, ClassTableModel::Sessions), (QStringList{u"4"_s, u"3"_s, u"7"_s}));
    // Questions answered, not asked: the two left on the screen in Ann's sessions are missing from
    // her 10.
    QCOMPARE(columnOf(*rows, ClassTableModel::Questions), (QStringList{u"10"_s, u"6"_s, u"16"_s}));
    // 6 of 10 is 60 %, 4 of 6 is 66.7 and shown as 67 %, and the class has 10 of 16, 62.5 shown as
    // 63 %.
    QCOMPARE(columnOf(*rows, ClassTableModel::FirstPick), (QStringList{u"60 %"_s, u"67 %"_s, u"63 %"_s}));
    QCOMPARE(rows->index(0, ClassTableModel::NeedsPractice).data().toString(), u"7 × 8 (missed 3 of 3)"_s);
    QCOMPARE(rows->index(1, ClassTableModel::NeedsPractice).data().toString(), u"56 ÷ 8 (missed 2 of 2)"_s);
    // Each fact in trouble here belongs to one child only, and the class's row says how many
    // children share it.
    QVERIFY(rows->index(2, ClassTableModel::NeedsPractice).data().toString().contains(u"(one child)"_s));
    // Sorted by any column, by its value, the class's row staying last.
    table->sortByColumn(ClassTableModel::FirstPick, Qt::DescendingOrder);
    QCOMPARE(columnOf(*rows, ClassTableModel::Child), (QStringList{u"Ben"_s, u"Ann"_s, u"The class together"_s}));
    table->sortByColumn(ClassTableModel::Questions, Qt::AscendingOrder);
    // This order tells values from texts: 6 comes before 10 as a number, while as text "10" would
    // come before "6" and put Ann first.
    QCOMPARE(columnOf(*rows, ClassTableModel::Child), (QStringList{u"Ben"_s, u"Ann"_s, u"The class together"_s}));
    table->sortByColumn(ClassTableModel::Questions, Qt::DescendingOrder);
    QCOMPARE(columnOf(*rows, ClassTableModel::Child), (QStringList{u"Ann"_s, u"Ben"_s, u"The class together"_s}));
}

void ProgressViewsTest::aChildsRowOpensThatChildsFacts()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    rig.window->showTab(ProgressWindow::ClassTab);
    QTableView* table = rig.window->classTableView()->table();
    // Row 1 is Ben while the table is in its first order. The key acts on the current row, so that
    // is set before it is pressed.
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(rig.window->tabs()->currentIndex(), int(ProgressWindow::FactsTab));
    QCOMPARE(rig.window->childFilter()->currentText(), u"Ben"_s);
    QVERIFY(rig.window->childFilter()->isVisible());
    // The list follows the child chosen too.
    QCOMPARE(rig.sessions()->rowCount(), 3);
    // Ben has divisions only, so the grids prove that the facts view changed to him along with the
    // filter above it.
    QVERIFY(rig.window->factsView()->gridOf(divided) != nullptr);
    QVERIFY(rig.window->factsView()->gridOf(times) == nullptr);
}

void ProgressViewsTest::aSessionLeftCountsOnlyItsAnswers()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    // Left with two answered right and one on the screen: three asked, two of two right, not two of three.
    const int leftAfterTwo = rig.rowStartedAt(march2 + 21 * day);
    QCOMPARE(rig.sourceCell(leftAfterTwo, SessionTableModel::Questions), u"3"_s);
    QCOMPARE(rig.sourceCell(leftAfterTwo, SessionTableModel::RightFirstTry), u"2"_s);
    QCOMPARE(rig.sourceCell(leftAfterTwo, SessionTableModel::Percentage), u"100.00%"_s);
    QCOMPARE(rig.sourceCell(leftAfterTwo, SessionTableModel::Outcome), u"left early"_s);
    // Left on its first question: one asked, nothing answered, no percentage (not 0 %).
    const int leftAtOnce = rig.rowStartedAt(march2 + 22 * day);
    QCOMPARE(rig.sourceCell(leftAtOnce, SessionTableModel::Questions), u"1"_s);
    QCOMPARE(rig.sourceCell(leftAtOnce, SessionTableModel::RightFirstTry), u"0"_s);
    QCOMPARE(rig.sourceCell(leftAtOnce, SessionTableModel::Percentage), QString());
    // A finished session shows its results as the results form gave them.
    QCOMPARE(rig.sourceCell(rig.rowStartedAt(march2), SessionTableModel::Percentage), u"33.33%"_s);
    // Shows that the row found by its start is one of Ann's, so the percentage above is that of
    // her first session: one right of three.
    QCOMPARE(rig.sourceCell(rig.rowStartedAt(march2), SessionTableModel::Child), u"Ann"_s);
}

void ProgressViewsTest::theReportHasASectionAChildAndTheClassAndSaysItsFilter()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    rig.window->printReport();
    QCOMPARE(rig.printer.reports.size(), 1u);
    // Line breaks and runs of spaces become single spaces, so a phrase can be looked for across
    // the paragraphs and table cells of the report.
    const QString report = rig.printer.reports[0].simplified();
    QVERIFY2(report.contains(u"Made with the filter: all 2 children together; the sessions from 01/03/2026 to "
                             "31/03/2026, all operations."_s),
             qPrintable(report));
    // This counts all eight sessions within the filter, Ann's five and Ben's three. Her own
    // section below says four, as the session in which she answered nothing is not counted there.
    QVERIFY2(report.contains(u"8 of 8 sessions from 2 histories"_s), qPrintable(report));
    const qsizetype ann =
        report.indexOf(u"Ann From 01/03/2026 to 31/03/2026: 4 sessions, 10 questions answered, 60 %"_s);
    const qsizetype ben =
        report.indexOf(u"Ben From 01/03/2026 to 31/03/2026: 3 sessions, 6 questions answered, 67 %"_s);
    const qsizetype together = report.indexOf(u"The class together From 01/03/2026"_s);
    // indexOf() gives -1 for a text that is missing, so this checks that all three sections are
    // there as well as their order.
    QVERIFY2(ann > 0 && ben > ann && together > ben, qPrintable(report));
    QVERIFY(report.indexOf(u"Multiplication: \u2717 7 × 8 (missed 3 of 3)"_s, ann) < ben);
    QVERIFY(report.indexOf(u"Division: \u2717 56 ÷ 8 (missed 2 of 2)"_s, ben) < together);
    QVERIFY(report.indexOf(u"multiplication: too little to tell yet (10 questions answered)"_s, ann) < ben);
    // The class's own table, a row a child.
    QVERIFY(report.indexOf(u"Ann 4 10 60 %"_s, together) > together);
    // A class's report lists no sessions; each child's does.
    QVERIFY(!report.contains(u"Question 1"_s));
}

void ProgressViewsTest::theReportOfOneChildHoldsItsSessions()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    rig.window->chooseChild(u"Ben"_s);
    rig.window->printReport();
    QCOMPARE(rig.printer.reports.size(), 1u);
    const QString report = rig.printer.reports[0].simplified();
    QVERIFY2(report.contains(u"Made with the filter: Ben; the sessions from"_s), qPrintable(report));
    // The name must not appear anywhere in the text, so another child's results cannot slip into a
    // report meant for one family.
    QVERIFY(!report.contains(u"Ann"_s));
    QVERIFY(!report.contains(u"The class together"_s));
    QVERIFY(report.contains(u"Division: \u2717 56 ÷ 8 (missed 2 of 2)"_s));
    // The word stands once for each finished session listed, and Ben finished all three of his.
    QCOMPARE(report.count(u"finished"_s), 3);
}

void ProgressViewsTest::aLongClassReportBeginsEachChildOnAPage()
{
    QVERIFY2(quorbel::testing::PdfReading::toolsInstalled(), "poppler-utils are missing");
    using namespace facts::testing;
    // Twelve children with six weekly sessions each make the 72 named below. The last falls on 9
    // March, 35 days after 2 February, inside the period. The names are padded, Child 01 to Child
    // 12, so that sorting by text keeps them in number order.
    std::vector<HandMadeSession> sessions;
    for (int child = 1; child <= 12; ++child) {
        for (int week = 0; week < 6; ++week) {
            sessions.push_back({dayOf(2026, 2, 2) + std::chrono::days(7 * week),
                                {wrong(facts::Fact{times, child, 7}), right(facts::Fact{times, child, 3}),
                                 wrong(facts::Fact{times, child, 8})},
                                "Child " + std::string(child < 10 ? "0" : "") + std::to_string(child)});
        }
    }
    const facts::FactTable table = tableOf(sessions);
    ReportInput input;
    // The input holds only a pointer to the table, which therefore has to live until the HTML is
    // made.
    input.table = &table;
    input.period = {dayOf(2026, 2, 1), dayOf(2026, 3, 31)};
    input.covering = u"every child"_s;
    input.printed = u"2026-03-31"_s;
    input.shown = u"72 of 72 sessions"_s;
    const QByteArray pdf = progressReportPdf(progressReportHtml(input), std::nullopt);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"report.pdf"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(pdf);
    // Closing writes out what is still buffered, so that the tools below read a whole file.
    out.close();
    const int pages = quorbel::testing::PdfReading::pageCount(file);
    // Twelve children and the class, each begun on a page of its own, need at least 13 pages; a
    // section that runs over makes more.
    QVERIFY2(pages >= 13, qPrintable(QString::number(pages)));
    QStringList beginnings;
    for (int page = 2; page <= pages; ++page) {
        // Twelve characters hold "Child 02 " in full but cut the class's heading to "The class
        // to", which is why that is looked for at the end. Page 1 is left out, and so the loop
        // over the names starts with the second child.
        beginnings << quorbel::testing::PdfReading::pageText(file, page).left(12);
    }
    const auto begins = [&](const QString& heading) {
        return std::any_of(beginnings.begin(), beginnings.end(),
                           [&](const QString& beginning) { return beginning.startsWith(heading); });
    };
    for (int child = 2; child <= 12; ++child) {
        const QString name = u"Child %1 "_s.arg(child, 2, 10, QChar(u'0'));
        QVERIFY2(begins(name), qPrintable(name + u": "_s + beginnings.join(u" | "_s)));
    }
    QVERIFY(begins(u"The class to"_s));
}

void ProgressViewsTest::theFolderDialogBeginsInTheFolderLastUsedOrTheHome()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    // The first dialog began in the home (nothing used before), never in the program's working folder.
    QCOMPARE(rig.dialogs.beganIn.front(), QDir::homePath());
    // The folder is kept as soon as it has been chosen once, and the window asked for nothing else
    // to be kept.
    QCOMPARE(rig.keptFolders, QStringList{rig.classFolder()});
    // The next begins where the last ended; one that is gone sends it home.
    rig.window->openFiles();
    // No files are in the script, so this dialog gives none and opens nothing; only where it began
    // is of interest.
    QCOMPARE(rig.dialogs.beganIn.back(), rig.classFolder());
    // Appended last, this becomes the folder last used, though it was never made on disk.
    rig.keptFolders << rig.folder.filePath(u"gone"_s);
    rig.window->openFolder();
    QCOMPARE(rig.dialogs.beganIn.back(), QDir::homePath());
    // The whole folder was one reading: both children, eight sessions.
    QCOMPARE(rig.window->childFilter()->count(), 3);
    QCOMPARE(rig.sessions()->rowCount(), 8);
}

void ProgressViewsTest::filesReadWhileTheExportRunsWaitForItsEnd()
{
    ClassRig rig;
    QVERIFY(rig.ready);
    const QString out = rig.folder.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(out));
    // Held only now, when the class has been read, so the next reading is the first to stop.
    rig.reading.hold();
    // This file does not exist and need not: a held reading does not open it but gives back what
    // the test releases.
    rig.window->addFiles({rig.folder.filePath(u"more.sqlite"_s)});
    // The reading has to be under way before the export starts, or it would not be one that ends
    // in the middle of an export.
    QTRY_VERIFY(rig.reading.started());
    rig.dialogs.folders = {out};

    // While the export's worker is held: the reading ends and hands its session over; then the export goes on.
    int rowsMeanwhile = -1;
    bool held = false;
    QTimer step;
    QElapsedTimer waiting;
    waiting.start();
    // exportCsv() below does not return while its worker is held, so the rest of the test runs in
    // this timer, from the event loop the window turns while it waits. Ticks before the worker has
    // reached the gate do nothing.
    connect(&step, &QTimer::timeout, &step, [&] {
        if (!rig.exporting.started()) {
            return;
        }
        if (!held) {
            held = true;
            history::SessionRecord kim;
            kim.uuid = "k";
            kim.name = "Kim";
            // 7 March lies within the filter, so the session would show as a ninth row at once if
            // it were added too early.
            kim.startedAt = march2 + 5 * day;
            ClassFilesRead read;
            read.files.push_back(
                {localPath(rig.folder.filePath(u"more sessions.csv"_s)), nullptr, {}, {{kim, {}}}, {}});
            rig.reading.release(std::move(read));
            // Leaves the handler so that the event loop can bring the reading's result to the
            // window; later ticks look at what became of it.
            return;
        }
        // Goes on once the window holds the reading back, but also if a row was added or 20
        // seconds have passed. So the export is released in every case, and a failure shows as a
        // wrong number instead of a test that hangs.
        if (rig.window->holdsReadingForWork() || rig.sessions()->rowCount() != 8 || waiting.elapsed() > 20000) {
            rowsMeanwhile = rig.sessions()->rowCount();
            step.stop();
            rig.exporting.release();
        }
    });
    step.start(5);
    rig.window->exportCsv();
    // Still -1 if the export returned before the timer came to its last step, so this also proves
    // that the steps above were run.
    QCOMPARE(rowsMeanwhile, 8);
    // Eight and not nine: Kim's session came during the export and is not part of it.
    QVERIFY(rig.dialogs.messages.back().text.contains(u"8 sessions were exported"_s));
    // Added once the export is over.
    QVERIFY(testing::waitForReading(*rig.window));
    QTRY_COMPARE(rig.sessions()->rowCount(), 9);
}

void ProgressViewsTest::aTableMadeForWhatIsNoLongerShownIsDropped()
{
    ClassRig rig(false);
    // Held before the window is made; afterwards the first table could already be finished.
    rig.facts.hold();
    rig.open(true);
    // The first making has to have begun before another file is added, or one table could be made
    // for all three children and nothing would be dropped.
    QTRY_COMPARE(rig.facts.started(), 1);
    // The first table is still held here and has not been announced, so the spy misses no signal.
    QSignalSpy made(rig.window.get(), &ProgressWindow::factsReady);
    // Another child's file while the first table is being made: that one is dropped, the next shows both.
    QDir().mkpath(rig.folder.filePath(u"Cem"_s));
    {
        // The block ends before the file is handed to the window, so the test's own hold on the
        // store is gone by then.
        const auto cem = history::HistoryStore::openOwn(localPath(rig.folder.filePath(u"Cem/history.sqlite"_s)), 0);
        cem->updateProfile("Cem", std::nullopt);
        cem->apply(sessionOfFacts("c1", march2 + 3 * day, "Cem", {{times, 9, 9, 'w'}, {times, 9, 9, 'w'}}));
    }
    rig.window->addFiles({rig.folder.filePath(u"Cem/history.sqlite"_s)});
    QVERIFY(testing::waitForReading(*rig.window));
    rig.facts.release();
    QVERIFY(testing::waitForFacts(*rig.window));
    // Makings are counted even when they are not held: one for Ann and Ben, one for all three.
    // With a single factsReady below, the first table was made or cancelled without being shown.
    QCOMPARE(rig.facts.started(), 2);
    QCOMPARE(made.count(), 1);
    rig.window->showTab(ProgressWindow::ClassTab);
    QCOMPARE(columnOf(*rig.window->classTableView()->table()->model(), ClassTableModel::Child),
             (QStringList{u"Ann"_s, u"Ben"_s, u"Cem"_s, u"The class together"_s}));
}

void ProgressViewsTest::aWindowClosedWhileItsFactsAreMadeLeavesTheirThreadSafely_data()
{
    QTest::addColumn<bool>("heedsCancel");
    QTest::newRow("a making that stops when cancelled") << true;
    // Such a making stays on its thread after the cancel until release(), so closing the window
    // cannot count on it to end soon.
    QTest::newRow("one that goes on") << false;
}

void ProgressViewsTest::aWindowClosedWhileItsFactsAreMadeLeavesTheirThreadSafely()
{
    QFETCH(bool, heedsCancel);
    auto rig = std::make_unique<ClassRig>(false);
    // Exchanged before open(), which ties the window to the state this object shares.
    rig->facts = testing::HeldFacts(heedsCancel);
    // A copy shares its state with the one in the rig, so the test can still release the making
    // and wait for its end after the window is gone.
    testing::HeldFacts facts = rig->facts;
    facts.hold();
    rig->open(true);
    QTRY_COMPARE(facts.started(), 1);
    // The making is released only on the next line. A destructor that waited for a making deaf to
    // the cancel would therefore hang here.
    rig->window.reset();
    facts.release();
    // Waits for the worker's last step in the shared state, at most 30 seconds, so that the rig is
    // not taken down while the making still runs.
    QVERIFY(facts.waitUntilEnded(1));
    // What it hands on is not delivered to the window that is gone.
    QCoreApplication::processEvents();
    rig.reset();
}

void ProgressViewsTest::theReportWaitsForTheFactsAndAWindowClosedMeanwhileGoesAfterIt()
{
    {
        // Asked for as soon as the list is read, before the facts have begun to be worked out.
        ClassRig rig(false);
        rig.open(true);
        // Already true when the reading has only just ended, so a report asked for at this moment
        // knows that it has to wait.
        QVERIFY(rig.window->isWorkingOutFacts());
        rig.window->printReport();
        QCOMPARE(rig.printer.reports.size(), 1u);
        QVERIFY2(rig.printer.reports[0].contains(u"Facts that need practice"_s), qPrintable(rig.printer.reports[0]));
    }
    {
        ClassRig rig(false);
        rig.facts.hold();
        rig.open(true);
        QTRY_COMPARE(rig.facts.started(), 1);
        // printReport() keeps this thread until the facts are there, so the release has to come
        // from a timer that its event loop runs.
        QTimer::singleShot(50, [&] { rig.facts.release(); });
        rig.window->printReport();
        QCOMPARE(rig.printer.reports.size(), 1u);
        QVERIFY(rig.printer.reports[0].contains(u"Facts that need practice"_s));
    }
    ClassRig rig(false);
    rig.facts.hold();
    rig.open(true);
    QTRY_COMPARE(rig.facts.started(), 1);
    // Taken out of the rig because a window with WA_DeleteOnClose deletes itself when closed; left
    // in the unique_ptr it would be deleted twice.
    ProgressWindow* window = rig.window.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Turns null when the window is destroyed, which lets the test see its end without touching
    // it.
    QPointer<ProgressWindow> watched = window;
    // The close comes after 20 ms, inside the wait of printReport(), and the release 20 ms later.
    // The inner timer is not tied to the window, so it fires even if the window is already gone.
    QTimer::singleShot(20, window, [&] {
        watched->close();
        QTimer::singleShot(20, [&] { rig.facts.release(); });
    });
    window->printReport();
    // Nothing was printed for a window that went, and it went once the wait was over.
    QVERIFY(rig.printer.reports.empty());
    // Keeps the event loop turning until the window is destroyed, as a window closed this way is
    // deleted from the event loop and not within close().
    QTRY_VERIFY(watched.isNull());
}

} // namespace quorbel::progress

// The macro writes a main() with the application object the widgets need. The .moc file is
// included after it because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(quorbel::progress::ProgressViewsTest)
#include "ProgressViewsTest.moc"
