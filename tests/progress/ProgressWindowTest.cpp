// The progress window offscreen, on stores made by the test: the list, its sorting and filters, a session opened,
// the charts' values, a damaged store, the CSV export, the report, and a class gathered from several files.
#include "progress/ProgressWindow.h"

#include "history/LocalTime.h"
#include "progress/SessionTableModel.h"
#include "progress/SystemReportPrinter.h"
#include "progress/TrendCharts.h"
#include "progress/TrendPlot.h"
#include "progress/logic/HistoryCsv.h"

#include "PdfReading.h"
#include "ProgressTestSupport.h"
#include "ScriptedPrintSystem.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <filesystem>
#include <fstream>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using quorbel::testing::PdfReading;
using quorbel::testing::ScriptedPrintSystem;
using testing::sessionOf;

namespace {

constexpr history::WallTimeMs march1 = 1772359200000; // 2026-03-01 10:00 UTC
// In milliseconds. The zone is UTC, with no clock change, so march1 + 4 * day is 2026-03-05 at
// 10:00 again.
constexpr history::WallTimeMs day = 86400000;

// The text goes over as UTF-8 bytes, so the path comes out right where the system's narrow
// encoding is UTF-8 too.
fs::path localPath(const QString& path)
{
    return fs::path(path.toStdString());
}

// Three sessions in the user's own history: Sam adding (3 of 4 right first), Robin dividing (wrong first, passed,
// right), and a session of subtraction left early after eleven questions all right, so with no name.
struct Rig {
    // The order of these members matters. The window is declared after the folder, the dialogs,
    // the printer and the held reading, so it is destroyed before them, and what it was given to
    // use outlives it.
    QTemporaryDir folder;
    fs::path own = localPath(folder.filePath(u"data/Quorbel/history.sqlite"_s));
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    testing::HeldReading held;
    std::unique_ptr<ProgressWindow> window;

    Rig()
    {
        {
            // The answers are one letter a question: r is right at the first pick, w is wrong
            // first and then right, and a dash is passed. The number after them is the
            // milliseconds to the first pick, and a last true leaves the session early.
            const auto store = history::HistoryStore::openOwn(own, 0);
            store->apply(sessionOf("a", march1, "Sam", Operation::Addition, "rrwr", 2000));
            store->apply(sessionOf("b", march1 + 4 * day, "Robin", Operation::Division, "w-r", 4000));
            store->apply(sessionOf("c", march1 + day, "", Operation::Subtraction, "rrrrrrrrrrr", 1000, true));
        }
        // The block above has closed the store by now, so the window opens a file with all three
        // sessions already in it.
        open();
    }

    // Opens a window on whatever the store holds now, so a test can reset the window, change the
    // file and call this again to see the change. It returns after the own history has been waited
    // for, and leaves in read whether that went well.
    void open()
    {
        // The services stand in for the user, the printer, the folder and the calendar. The fixed
        // date ends up in the names of the exported files. The services pass through held, so a
        // test can later keep a reading from ending.
        window = std::make_unique<ProgressWindow>(held.withIt(ProgressWindow::Services{
            dialogs, printer, [this] { return folder.path(); }, [] { return u"2026-12-24"_s; }}));
        window->openOwnHistory(own);
        read = testing::waitForReading(*window);
        window->show();
    }
    bool read = false;

    // This is the model the table itself shows, so its rows are in the order on the screen, after
    // sorting and filtering. A row number taken from it also fits openSession().
    QAbstractItemModel* sessions() const { return window->sessionsTable()->model(); }
    QString cell(int row, int column) const { return sessions()->index(row, column).data().toString(); }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < sessions()->rowCount(); ++row) {
            texts << cell(row, column);
        }
        return texts;
    }
    QAbstractItemModel* questions() const { return window->questionsTable()->model(); }
};

// What a plot draws of each point: its value, the questions behind it, and its size.
struct Drawn {
    Operation operation;
    double value;
    int questions;
    qreal radius;
};

std::vector<Drawn> drawnOf(const TrendPlot& plot)
{
    std::vector<Drawn> drawn;
    for (const DrawnPoint& point : plot.drawnPoints()) {
        drawn.push_back({point.operation, point.value, point.questions, point.radius});
    }
    return drawn;
}

} // namespace

// Each test that needs a Rig makes its own, with a temporary folder of its own, so no test sees
// the sessions of another. A slot ending in _data fills the rows for the slot of the same name,
// which then runs once a row.
class ProgressWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. The test mode turns the standard paths to
    // folders apart from the user's real ones.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The local times below are of this zone.
        qputenv("TZ", "UTC");
    }

    void theSessionsAreListedNewestFirst();
    void everyColumnSortsByItsValue_data();
    void everyColumnSortsByItsValue();
    void theFiltersTakeNameDatesAndOperation();
    void anOpenedSessionShowsItsQuestionsWithMistakesMarked();
    void theChartsShowTheSessionsShown();
    void aDamagedHistoryIsMovedAsideWithAMessage();
    void theExportWritesTheSessionsShownIntoTwoNewFiles();
    void theReportHoldsTheSessionsShown();
    void withoutAPrinterTheReportBecomesANewPdf();
    void aClassIsGatheredFromSeveralFilesEachSessionOnce();
    void theNumbersColumnSortsByTheRange();
    void theOperationFilterChoosesEachOperation_data();
    void theOperationFilterChoosesEachOperation();
    void theWindowAnswersWhileFilesAreReadAndShowsThemOnceRead();
    void aCancelledReadingAddsNothing();
    void aRefusedFileAddsNothingAndIsSaidWithItsReason();
    void aWindowClosedWhileFilesAreReadLeavesTheReadingToEndSafely_data();
    void aWindowClosedWhileFilesAreReadLeavesTheReadingToEndSafely();
    void everyControlTheKeysReachHasANameForAScreenReader();
    void theWindowOpensWithinTheScreenWithNothingCut();
};

// Without any sorting asked for, the list goes from March 5 (Robin) over March 2 (no name) to
// March 1 (Sam). All the columns below are read in that order.
void ProgressWindowTest::theSessionsAreListedNewestFirst()
{
    Rig rig;
    QVERIFY(rig.read);
    QCOMPARE(rig.sessions()->rowCount(), 3);
    QCOMPARE(rig.column(SessionTableModel::Name), (QStringList{u"Robin"_s, QString(), u"Sam"_s}));
    QCOMPARE(rig.column(SessionTableModel::Started),
             (QStringList{u"2026-03-05 10:00"_s, u"2026-03-02 10:00"_s, u"2026-03-01 10:00"_s}));
    QCOMPARE(rig.column(SessionTableModel::Operations), (QStringList{u"\u00f7"_s, u"\u2212"_s, u"+"_s}));
    QCOMPARE(rig.column(SessionTableModel::Questions), (QStringList{u"3"_s, u"11"_s, u"4"_s}));
    QCOMPARE(rig.column(SessionTableModel::RightFirstTry), (QStringList{u"1"_s, u"11"_s, u"3"_s}));
    // Right first try out of the questions: 1 of 3, 11 of 11 and 3 of 4.
    QCOMPARE(rig.column(SessionTableModel::Percentage), (QStringList{u"33.33%"_s, u"100.00%"_s, u"75.00%"_s}));
    QCOMPARE(rig.column(SessionTableModel::Outcome), (QStringList{u"finished"_s, u"left early"_s, u"finished"_s}));
    QCOMPARE(rig.column(SessionTableModel::Range), (QStringList{u"1 to 12"_s, u"1 to 12"_s, u"1 to 12"_s}));
    // The session left early shows no time, while the finished ones do.
    QCOMPARE(rig.column(SessionTableModel::Time), (QStringList{u"00:00:59"_s, QString(), u"00:00:59"_s}));
    QVERIFY(rig.dialogs.messages.empty());
}

void ProgressWindowTest::everyColumnSortsByItsValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending"); // the names in the order the column sorts them
    // 100% after 75% (as text, "100.00%" comes first); 11 questions after 4 (as text, "11" comes first).
    QTest::newRow("percentage") << int(SessionTableModel::Percentage) << QStringList{u"Robin"_s, u"Sam"_s, QString()};
    QTest::newRow("questions") << int(SessionTableModel::Questions) << QStringList{u"Robin"_s, u"Sam"_s, QString()};
    // Oldest first, the reverse of the order the list starts with.
    QTest::newRow("started") << int(SessionTableModel::Started) << QStringList{u"Sam"_s, QString(), u"Robin"_s};
    // The session without a name sorts before the named ones.
    QTest::newRow("name") << int(SessionTableModel::Name) << QStringList{QString(), u"Robin"_s, u"Sam"_s};
}

// The names tell the three sessions apart, the empty one included, so their order shows how any
// column sorted the rows.
void ProgressWindowTest::everyColumnSortsByItsValue()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    Rig rig;
    rig.window->sessionsTable()->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(rig.column(SessionTableModel::Name), ascending);
    // For the two columns where text and value sort differently, the cells are compared as well.
    // This shows that the text is still what is displayed while the number does the sorting.
    if (column == SessionTableModel::Percentage) {
        QCOMPARE(rig.column(column), (QStringList{u"33.33%"_s, u"75.00%"_s, u"100.00%"_s}));
    }
    if (column == SessionTableModel::Questions) {
        QCOMPARE(rig.column(column), (QStringList{u"3"_s, u"4"_s, u"11"_s}));
    }
}

void ProgressWindowTest::theFiltersTakeNameDatesAndOperation()
{
    Rig rig;
    // Two letters in another case find Sam, and neither Robin nor the session without a name.
    QTest::keyClicks(rig.window->nameFilter(), u"sA"_s);
    QCOMPARE(rig.column(SessionTableModel::Name), QStringList{u"Sam"_s});
    rig.window->nameFilter()->clear();
    // The entries carry a number for their operation: 2 brings up the subtraction, and 4 in later
    // tests the division. Index 0 takes every operation again.
    rig.window->operationFilter()->setCurrentIndex(rig.window->operationFilter()->findData(2));
    QCOMPARE(rig.column(SessionTableModel::Started), QStringList{u"2026-03-02 10:00"_s});
    rig.window->operationFilter()->setCurrentIndex(0);
    QCOMPARE(rig.sessions()->rowCount(), 3);

    // Both ends are whole days. March 2 at 10:00 is inside, March 1 is before the first day and
    // March 5 after the last, so one session is left.
    progress::SessionFilter days;
    days.from = std::chrono::year(2026) / 3 / 2;
    days.to = std::chrono::year(2026) / 3 / 4;
    rig.window->setFilter(days);
    QCOMPARE(rig.column(SessionTableModel::Started), QStringList{u"2026-03-02 10:00"_s});
    // With no last day the range is open at that end, so March 5 comes in beside March 2.
    days.to.reset();
    rig.window->setFilter(days);
    QCOMPARE(rig.sessions()->rowCount(), 2);
}

void ProgressWindowTest::anOpenedSessionShowsItsQuestionsWithMistakesMarked()
{
    Rig rig;
    // The number is a row of the list as shown, and Robin's session is the newest, so it is row 0.
    rig.window->openSession(0); // Robin's: wrong then right, passed, right
    QAbstractItemModel* questions = rig.questions();
    QCOMPARE(questions->rowCount(), 3);
    QStringList marks;
    QStringList picks;
    // Column 1 holds the mark and column 6 the picks in the order they were made. The passed
    // question has no picks, so its cell is empty.
    for (int row = 0; row < 3; ++row) {
        marks << questions->index(row, 1).data().toString();
        picks << questions->index(row, 6).data().toString();
    }
    QCOMPARE(marks, (QStringList{u"\u2717 wrong first"_s, u"\u2717 passed"_s, u"\u2713 right"_s}));
    QCOMPARE(picks, (QStringList{u"C 6 \u2717 after 4.0 s, A 4 \u2713 after 5.0 s"_s, QString(),
                                 u"A 6 \u2713 after 4.0 s"_s}));
    QCOMPARE(questions->index(0, 4).data().toString(), u"4 (A)"_s);
    QCOMPARE(questions->index(1, 2).data().toString(), u"Question 2"_s);
    // Mistakes stand out; a right first pick does not.
    QVERIFY(questions->index(0, 2).data(Qt::BackgroundRole).isValid());
    QVERIFY(questions->index(1, 2).data(Qt::BackgroundRole).isValid());
    QVERIFY(!questions->index(2, 2).data(Qt::BackgroundRole).isValid());
}

void ProgressWindowTest::theChartsShowTheSessionsShown()
{
    Rig rig;
    rig.window->showTab(ProgressWindow::ChartsTab);
    // The facts behind the charts are worked out while the event loop runs, so the test waits for
    // them, at most 30 seconds. Read any sooner, the plots could still lack their points.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isWorkingOutFacts(), 30000);
    rig.window->updateViews();
    TrendCharts* charts = rig.window->charts();
    // Five days: a point a day an operation answered, the left session's eleven answers counted.
    const std::vector<Drawn> shares = drawnOf(*charts->sharePlot());
    QCOMPARE(shares.size(), 3u);
    // Here the points come as addition, subtraction and division, which is also the order of their
    // days: March 1, 2 and 5. The question bars and the seconds further down follow the same
    // order.
    QCOMPARE(shares[0].operation, Operation::Addition);
    QCOMPARE(shares[0].value, 75.0);
    QCOMPARE(shares[0].questions, 4);
    QCOMPARE(shares[1].operation, Operation::Subtraction);
    QCOMPARE(shares[1].value, 100.0);
    QCOMPARE(shares[1].questions, 11);
    QCOMPARE(shares[2].operation, Operation::Division);
    QCOMPARE(shares[2].questions, 3);
    // A point's size says how many questions are behind it.
    QVERIFY(shares[1].radius > shares[0].radius);
    QVERIFY(shares[0].radius > shares[2].radius);
    std::vector<int> barNumbers;
    // Of each bar only the number of questions is compared, not the place where it is drawn.
    for (const auto& [bar, questions] : charts->sharePlot()->questionBars()) {
        barNumbers.push_back(questions);
    }
    QCOMPARE(barNumbers, (std::vector<int>{4, 11, 3}));
    // Seconds to the first pick: 2, 1 and 4 (Robin's passed question has no pick).
    std::vector<double> seconds;
    // The values are the milliseconds given to sessionOf() divided by 1000. A wrong first pick
    // counts as a pick too: Robin's first question was picked wrong after 4 seconds, the same as
    // the right pick on the last one.
    for (const Drawn& point : drawnOf(*charts->secondsPlot())) {
        seconds.push_back(point.value);
    }
    QCOMPARE(seconds, (std::vector<double>{2.0, 1.0, 4.0}));
    QCOMPARE(charts->readings(), (QStringList{u"addition: too little to tell yet (4 questions answered)"_s,
                                              u"subtraction: too little to tell yet (11 questions answered)"_s,
                                              u"division: too little to tell yet (3 questions answered)"_s}));

    // Only the operations the filter takes.
    rig.window->operationFilter()->setCurrentIndex(rig.window->operationFilter()->findData(4));
    rig.window->updateViews();
    const std::vector<Drawn> divided = drawnOf(*charts->sharePlot());
    QCOMPARE(divided.size(), 1u);
    QCOMPARE(divided[0].operation, Operation::Division);
    QCOMPARE(charts->readings().size(), 1);
}

void ProgressWindowTest::aDamagedHistoryIsMovedAsideWithAMessage()
{
    Rig rig;
    // The window goes first, so that it no longer has the history open when the file is
    // overwritten.
    rig.window.reset();
    // An SQLite file begins with a fixed header, which a run of x is not, so this cannot be opened
    // as a database. The temporary stream closes at the end of the statement, before the window
    // opens the file.
    std::ofstream(rig.own, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    rig.open();
    QCOMPARE(rig.sessions()->rowCount(), 0);
    // nothing is said before the window is on the screen

    QVERIFY(rig.dialogs.messages.empty());
    rig.window->showPendingMessages();
    QCOMPARE(rig.dialogs.messages.size(), 1u);
    // The name carries today's date by the real clock, not the fixed date that the window's
    // services give for exports.
    const std::string broken = "history.sqlite.broken-" + history::isoDate(history::toLocal(history::wallTimeNow()));
    QCOMPARE(rig.dialogs.messages[0].text,
             QString::fromStdString("The history file could not be read: it was moved aside as " + broken +
                                    " and a new one was begun."));
    QVERIFY(fs::exists(rig.own.parent_path() / broken));
    // The new one records and shows sessions again.
    history::HistoryStore::openOwn(rig.own, 0)->apply(sessionOf("d", march1, "Kim", Operation::Addition, "r"));
    rig.window.reset();
    rig.open();
    rig.window->showPendingMessages();
    QCOMPARE(rig.column(SessionTableModel::Name), QStringList{u"Kim"_s});
    // the notice is told once

    QCOMPARE(rig.dialogs.messages.size(), 1u);
}

void ProgressWindowTest::theExportWritesTheSessionsShownIntoTwoNewFiles()
{
    Rig rig;
    const QString out = rig.folder.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(out));
    progress::SessionFilter fromMarch2;
    fromMarch2.from = std::chrono::year(2026) / 3 / 2;
    rig.window->setFilter(fromMarch2);
    // One answer for each time the dialog asks. The first two exports use them up, so the third
    // finds none, which counts as cancelled.
    rig.dialogs.folders = {out, out};
    rig.window->exportCsv();
    rig.window->exportCsv();
    // The second export counts on to 2 instead of writing over the first. Hidden files are listed
    // too, so a temporary file left behind would show up here.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Quorbel questions 2026-12-24 1.csv"_s, u"Quorbel questions 2026-12-24 2.csv"_s,
                          u"Quorbel sessions 2026-12-24 1.csv"_s, u"Quorbel sessions 2026-12-24 2.csv"_s}));
    QCOMPARE(rig.dialogs.messages.size(), 2u);
    QVERIFY(rig.dialogs.messages[0].text.startsWith(u"2 sessions were exported:\n"_s));

    std::ifstream sessionsIn(localPath(out + u"/Quorbel sessions 2026-12-24 1.csv"_s), std::ios::binary);
    std::ifstream questionsIn(localPath(out + u"/Quorbel questions 2026-12-24 1.csv"_s), std::ios::binary);
    // Reading the two files back together shows that each question finds its session again. The
    // sessions come newest first, as in the list: b of March 5 with 3 questions, then c of March 2
    // with 11.
    const auto read = progress::readHistoryCsv(sessionsIn, questionsIn);
    QCOMPARE(read.size(), 2u);
    QCOMPARE(read[0].session.uuid, "b");
    QCOMPARE(read[0].questions.size(), 3u);
    QCOMPARE(read[1].session.uuid, "c");
    QCOMPARE(read[1].questions.size(), 11u);

    // Cancelled: nothing written, nothing said.
    rig.window->exportCsv();
    QCOMPARE(rig.dialogs.messages.size(), 2u);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void ProgressWindowTest::theReportHoldsTheSessionsShown()
{
    Rig rig;
    // The division filter leaves Robin's session, so the report must name Robin, leave Sam out and
    // count 1 of 3.
    rig.window->operationFilter()->setCurrentIndex(rig.window->operationFilter()->findData(4));
    rig.window->printReport();
    QCOMPARE(rig.printer.reports.size(), 1u);
    const QString& report = rig.printer.reports[0];
    QVERIFY(report.contains(u"Quorbel progress report"_s));
    QVERIFY(report.contains(u"Robin"_s));
    QVERIFY(!report.contains(u"Sam"_s));
    QVERIFY(report.contains(u"1 of 3 sessions"_s));
    // printed: nothing to say

    QVERIFY(rig.dialogs.messages.empty());

    // The recording printer answers with this outcome from now on. A failure brings up a message
    // with the reason on its second line, where a report that was printed said nothing.
    rig.printer.outcome = PrintOutcome::failed(u"paper jam"_s);
    rig.window->printReport();
    QCOMPARE(rig.dialogs.messages.size(), 1u);
    QCOMPARE(rig.dialogs.messages[0].text, u"The report could not be printed.\npaper jam"_s);
}

void ProgressWindowTest::withoutAPrinterTheReportBecomesANewPdf()
{
    QTemporaryDir documents;
    auto noPrinter = std::make_shared<ScriptedPrintSystem>();
    // Without a queue the system has no printer to offer, which sends the report to a PDF instead.
    noPrinter->queue.reset();
    // The Documents folder is not made here, so the printer has to make it. The lambda refers to
    // the temporary folder, which is declared before the printer and so outlives it.
    SystemReportPrinter printer(
        noPrinter, [&] { return documents.filePath(u"Documents"_s); }, [] { return u"2026-12-24"_s; });
    const QString report = u"<h1>Quorbel progress report</h1><p>Sam</p>"_s;
    // The same report twice on the same date: the second must take the number 2 and leave the
    // first file alone.
    for (int number : {1, 2}) {
        const PrintOutcome outcome = printer.print(report);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(outcome.notPrinted, u"No printer is set up"_s);
        const QString expected =
            documents.filePath(u"Documents/Quorbel progress report 2026-12-24 %1.pdf"_s.arg(number));
        QCOMPARE(outcome.detail, expected);
        QCOMPARE(PdfReading::pageCount(expected), 1);
    }
    // no temporary file is left

    QCOMPARE(QDir(documents.filePath(u"Documents"_s)).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void ProgressWindowTest::aClassIsGatheredFromSeveralFilesEachSessionOnce()
{
    Rig rig;
    // Another machine, whose copy holds the session left early here, finished there and named.
    const fs::path other = localPath(rig.folder.filePath(u"other.sqlite"_s));
    {
        const auto store = history::HistoryStore::openOwn(other, 0);
        // The same uuid as the session here, but with 12 answers instead of 11, finished, and with
        // a name.
        store->apply(sessionOf("c", march1 + day, "Kim", Operation::Subtraction, "rrrrrrrrrrrr", 1000));
        store->apply(sessionOf("e", march1 + 2 * day, "Lee", Operation::Multiplication, "rw"));
    }
    std::ofstream(localPath(rig.folder.filePath(u"junk.sqlite"_s))) << "not a history";
    // One answer of the dialog holding two files. The junk must be refused without keeping the
    // good one out.
    rig.dialogs.files = {{QString::fromStdString(other.string()), rig.folder.filePath(u"junk.sqlite"_s)}};
    rig.window->openFiles();
    QVERIFY(testing::waitForReading(*rig.window));
    // Four sessions and not five, since c is in both files and shown once. By date they are March
    // 5, 3, 2 and 1.
    QCOMPARE(rig.column(SessionTableModel::Name), (QStringList{u"Robin"_s, u"Lee"_s, u"Kim"_s, u"Sam"_s}));
    // The more complete copy of the shared session.
    QCOMPARE(rig.cell(2, SessionTableModel::Outcome), u"finished"_s);
    QCOMPARE(rig.cell(2, SessionTableModel::Questions), u"12"_s);
    QCOMPARE(rig.dialogs.messages.size(), 1u);
    QVERIFY(rig.dialogs.messages[0].text.startsWith(u"These files could not be added:"_s));
    QVERIFY(rig.dialogs.messages[0].text.contains(u"junk.sqlite"_s));
    // Row 1 is Lee's session, which came from the other file, so its two questions must be found
    // there and not in the own history.
    rig.window->openSession(1);
    QCOMPARE(rig.questions()->rowCount(), 2);
}

void ProgressWindowTest::theNumbersColumnSortsByTheRange()
{
    Rig rig;
    rig.window.reset();
    {
        const auto store = history::HistoryStore::openOwn(rig.own, 0);
        for (const auto& [uuid, range] :
             {std::pair{"r1", SessionSettings{2, 9, 1}}, std::pair{"r2", SessionSettings{10, 12, 1}},
              std::pair{"r3", SessionSettings{-5, 3, 1}}}) {
            // The first event is the beginning of the session, and std::get throws if it is not.
            // The range has to be changed there before the events are applied.
            auto events = sessionOf(uuid, march1 + 5 * day, "", Operation::Addition, "r");
            std::get<history::SessionBegun>(events[0]).settings = range;
            store->apply(events);
        }
    }
    rig.open();
    rig.window->sessionsTable()->sortByColumn(SessionTableModel::Range, Qt::AscendingOrder);
    // The upper number decides and the lower one breaks ties: 3, 9, then 12 four times, with 1 to
    // 12 before 10 to 12. As text, "10 to 12" would come before "2 to 9". The three rows of 1 to
    // 12 are the Rig's own sessions.
    QCOMPARE(rig.column(SessionTableModel::Range),
             (QStringList{u"-5 to 3"_s, u"2 to 9"_s, u"1 to 12"_s, u"1 to 12"_s, u"1 to 12"_s, u"10 to 12"_s}));
}

void ProgressWindowTest::theOperationFilterChoosesEachOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("started");
    QTest::newRow("all") << u"All operations"_s
                         << QStringList{u"2026-03-05 10:00"_s, u"2026-03-02 10:00"_s, u"2026-03-01 10:00"_s};
    QTest::newRow("addition") << u"Addition"_s << QStringList{u"2026-03-01 10:00"_s};
    QTest::newRow("subtraction") << u"Subtraction"_s << QStringList{u"2026-03-02 10:00"_s};
    // No session multiplies, so the list must become empty rather than stay as it was.
    QTest::newRow("multiplication") << u"Multiplication"_s << QStringList{};
    QTest::newRow("division") << u"Division"_s << QStringList{u"2026-03-05 10:00"_s};
}

void ProgressWindowTest::theOperationFilterChoosesEachOperation()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, started);
    Rig rig;
    QComboBox* box = rig.window->operationFilter();
    // Chosen as the user chooses it, by what the box shows; "All operations" after another one.
    box->setCurrentIndex(box->count() - 1 - box->findText(operation));
    box->setCurrentIndex(box->findText(operation));
    QCOMPARE(box->currentText(), operation);
    QCOMPARE(rig.column(SessionTableModel::Started), started);
}

void ProgressWindowTest::theWindowAnswersWhileFilesAreReadAndShowsThemOnceRead()
{
    Rig rig;
    // Held before the files are added, so that this reading cannot end until release(). The own
    // history was read when the Rig was made and is not affected.
    rig.held.hold();
    rig.window->addFiles({rig.folder.filePath(u"other.sqlite"_s)});
    QVERIFY(rig.window->isReading());
    QVERIFY(rig.window->readingProgress()->isVisible());
    QVERIFY(rig.window->cancelReadingButton()->isVisible());
    // Half way is what the held reading reports. It arrives through the event loop, so the test
    // tries until it is there.
    QTRY_COMPARE(rig.window->readingProgress()->value(), 50);
    // Meanwhile the window answers: the filter works on what is shown.
    QTest::keyClicks(rig.window->nameFilter(), u"sam"_s);
    QCOMPARE(rig.column(SessionTableModel::Name), QStringList{u"Sam"_s});
    rig.window->nameFilter()->clear();

    ClassFilesRead read;
    history::SessionRecord kim;
    kim.uuid = "k";
    kim.name = "Kim";
    kim.startedAt = march1 + 9 * day;
    // The result is put together here and handed over by release(), so no file of that name has to
    // exist. Kim's session is of March 10, which makes it the newest row.
    read.files.push_back({localPath(rig.folder.filePath(u"other sessions.csv"_s)), nullptr, {}, {{kim, {}}}, {}});
    rig.held.release(std::move(read));
    QVERIFY(testing::waitForReading(*rig.window));
    QCOMPARE(rig.column(SessionTableModel::Name), (QStringList{u"Kim"_s, u"Robin"_s, QString(), u"Sam"_s}));
    QVERIFY(!rig.window->readingProgress()->isVisible());
    QVERIFY(!rig.window->cancelReadingButton()->isVisible());
    QVERIFY(rig.dialogs.messages.empty());
}

void ProgressWindowTest::aCancelledReadingAddsNothing()
{
    Rig rig;
    rig.held.hold();
    // The spy is in place before the reading begins, so it can miss no signal.
    QSignalSpy finished(rig.window.get(), &ProgressWindow::readingFinished);
    rig.window->addFiles({rig.folder.filePath(u"other.sqlite"_s)});
    // Waiting for the start makes sure that the cancel meets a reading that is under way, not one
    // still to begin.
    QTRY_VERIFY(rig.held.started());
    QTest::mouseClick(rig.window->cancelReadingButton(), Qt::LeftButton);
    // Once clicked, the button is off, so the same reading cannot be cancelled twice.
    QVERIFY(!rig.window->cancelReadingButton()->isEnabled());
    QVERIFY(finished.wait(30000));
    QCOMPARE(rig.sessions()->rowCount(), 3);
    // The cancelled file counts neither among the sessions nor among the histories.
    QVERIFY(rig.window->findChild<QLabel*>(u"countLabel"_s)->text().startsWith(u"3 of 3 sessions from 1 history"_s));
    QVERIFY(rig.dialogs.messages.empty());
}

void ProgressWindowTest::aRefusedFileAddsNothingAndIsSaidWithItsReason()
{
    Rig rig;
    rig.held.hold();
    rig.window->addFiles({rig.folder.filePath(u"pipe.sqlite"_s)});
    ClassFilesRead read;
    // The reason is shown word for word, after a heading and an empty line.
    read.refused.push_back(UserText::verbatim("/x/pipe.sqlite is not a regular file (a named pipe)"));
    rig.held.release(std::move(read));
    QVERIFY(testing::waitForReading(*rig.window));
    QCOMPARE(rig.sessions()->rowCount(), 3);
    QVERIFY(rig.window->findChild<QLabel*>(u"countLabel"_s)->text().startsWith(u"3 of 3 sessions from 1 history"_s));
    QCOMPARE(rig.dialogs.messages.size(), 1u);
    QCOMPARE(rig.dialogs.messages[0].text,
             u"These files could not be added:\n\n/x/pipe.sqlite is not a regular file (a named pipe)"_s);
}

void ProgressWindowTest::aWindowClosedWhileFilesAreReadLeavesTheReadingToEndSafely_data()
{
    QTest::addColumn<bool>("heedsCancel");
    QTest::newRow("a reading that stops when cancelled") << true;
    QTest::newRow("one that goes on") << false;
}

void ProgressWindowTest::aWindowClosedWhileFilesAreReadLeavesTheReadingToEndSafely()
{
    QFETCH(bool, heedsCancel);
    // On the heap, so that the window and all it was given can be destroyed in the middle of the
    // test.
    auto rig = std::make_unique<Rig>();
    rig->held = testing::HeldReading(heedsCancel);
    // The first window was made with the old held reading, so a new one has to be opened to use
    // the one just set.
    rig->window.reset();
    rig->open();
    // A copy that outlives the Rig. It shares its state with the reading the window uses, so
    // holding and releasing through the copy still works once the Rig is gone.
    testing::HeldReading held = rig->held;
    held.hold();
    rig->window->addFiles({rig->folder.filePath(u"other.sqlite"_s), rig->folder.filePath(u"more.sqlite"_s)});
    // A second request while the first is held, so the window is closed with more than one asked
    // for.
    rig->window->addFiles({rig->folder.filePath(u"later.sqlite"_s)});
    QTRY_VERIFY(held.started());
    rig.reset();
    // A reading that ignores the cancel stays held until it is released, so without this the wait
    // below would not see it end. It hands over a result when no window is left to take it.
    if (!heedsCancel) {
        ClassFilesRead read;
        read.refused.push_back(UserText::verbatim("late"));
        held.release(std::move(read));
    }
    QVERIFY(held.waitUntilEnded());
    // What it hands on is not delivered to the window that is gone.
    QCoreApplication::processEvents();
}

// A screen reader names each control the keyboard reaches: the date boxes and both tables by names of their own, the
// rest by their captions, labels or contents.
void ProgressWindowTest::everyControlTheKeysReachHasANameForAScreenReader()
{
    Rig rig;
    QStringList unnamed;
    // All the widgets are gone through, and those the Tab key does not reach are left out. One
    // with a focus proxy passes the focus on to another widget, which is looked at in its own
    // turn.
    for (QWidget* control : rig.window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(rig.window.get()) || !(control->focusPolicy() & Qt::TabFocus) ||
            control->focusProxy() != nullptr) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // A name of nothing but spaces counts as none. The controls are gathered with their class,
        // so a failure lists them all at once.
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed.append(control->objectName() + u" ("_s + QString::fromLatin1(control->metaObject()->className()) +
                           u")"_s);
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

// The window opens within the screen's room for windows, frame and all, whatever the screen (the tests run it on the
// offscreen screen of 800 x 800 and on a netbook's 800 x 600 and 640 x 480), and lays its parts out whole: each of
// the controls it makes has at least the room it needs, and every action of the tool bar is on it (none moved into
// its overflow menu).
void ProgressWindowTest::theWindowOpensWithinTheScreenWithNothingCut()
{
    Rig rig;
    // Another child's history beside the own: the filter shows its child's choice too.
    const fs::path other = localPath(rig.folder.filePath(u"Lee/history.sqlite"_s));
    fs::create_directories(other.parent_path());
    {
        const auto store = history::HistoryStore::openOwn(other, 0);
        store->updateProfile("Lee", std::nullopt);
        store->apply(sessionOf("e", march1 + 2 * day, "Lee", Operation::Multiplication, "rw"));
    }
    rig.window->addFiles({QString::fromStdString(other.string())});
    QVERIFY(testing::waitForReading(*rig.window));
    QVERIFY(rig.window->childFilter()->isVisibleTo(rig.window.get()));
    // The size of the frame is known only once the window system has shown the window, so the
    // geometry is read after this.
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    // The layouts asked for by what the reading changed (the count in the status line) are done.
    QCoreApplication::processEvents();
    const QRect available = rig.window->screen()->availableGeometry();
    const QRect frame = rig.window->frameGeometry();
    qInfo("screen %dx%d: the window's frame %dx%d at %d,%d", available.width(), available.height(), frame.width(),
          frame.height(), frame.x(), frame.y());
    QVERIFY2(available.contains(frame), "the window runs off the screen");
    const QStringList cut = testing::partsCutIn(*rig.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
    // Without this the loop below would also pass if there were no tool bar at all. An action
    // moved to the overflow menu has its widget hidden, which is what the loop looks for.
    QVERIFY(rig.window->findChild<QToolBar*>(u"actions"_s));
    for (const QToolBar* toolBar : rig.window->findChildren<QToolBar*>()) {
        for (QAction* action : toolBar->actions()) {
            QVERIFY2(toolBar->widgetForAction(action)->isVisible(), qPrintable(action->text()));
        }
    }
}

} // namespace quorbel::progress

// Makes the main() that starts a QApplication and runs the slots. The class with Q_OBJECT stands
// in this source file and not in a header, so the output of moc has to be included below it.
QTEST_MAIN(quorbel::progress::ProgressWindowTest)
#include "ProgressWindowTest.moc"
