// Prints what the progress window shows of a history, for the end-to-end test to read: one line a session
// ("session|started|name|outcome|questions|right first time|percentage|child"), for the newest session one line a
// question ("question|number|result|picks"), once the facts are worked out one line a fact the facts view shows
// asked ("fact|fact|state|asked: n|right at the first pick: n") and one a row of the class table
// ("class|child|sessions|questions|right at the first pick"); then the window's tabs ("tab|title") and the sessions'
// headings ("heading|text"). In the language of the system's settings, as the program.
//   progress_end_to_end_check HISTORY_FILE
#include "progress/ClassTableModel.h"
#include "progress/ClassTableView.h"
#include "progress/FactGridModel.h"
#include "progress/FactsView.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressLanguage.h"
#include "progress/ProgressWindow.h"
#include "progress/SessionTableModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTableView>

#include <cstdio>

namespace {

using namespace quorbel::progress;
using quorbel::PrintOutcome;

// Stands in for the user, so that the check runs unattended: each choice comes back empty, and a
// message goes to the output as a line of its own, "message|text", where the end-to-end test can
// see it.
class Dialogs final : public IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget*, const QString&) override { return {}; }
    QString chooseClassFolder(QWidget*, const QString&) override { return {}; }
    QString chooseExportFolder(QWidget*, const QString&) override { return {}; }
    void showMessage(QWidget*, Icon, const QString& text) override
    {
        std::printf("message|%s\n", text.toUtf8().constData());
    }
};

// Reports failure without printing, so no printer is needed.
class Printer final : public IReportPrinter {
public:
    PrintOutcome print(const QString&) override { return PrintOutcome::failed({}); }
};

// Takes the text of each cell as the table displays it, in the order of `columns`, which need not
// be the model's order.
void printRow(const char* kind, const QAbstractItemModel& model, int row, std::initializer_list<int> columns)
{
    QStringList cells{QString::fromLatin1(kind)};
    for (const int column : columns) {
        cells << model.index(row, column).data().toString();
    }
    std::printf("%s\n", cells.join(u'|').toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the application is made, since Qt picks its platform when that is
    // constructed. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Counted after the application is made, because Qt takes the options it knows out of `argc`
    // and `argv`.
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_end_to_end_check HISTORY_FILE\n");
        return 2;
    }
    // Chosen before the window is built, so that the texts set while building it are already in
    // that language.
    useProgressLanguage(quorbel::quorbelProgressTranslations());
    // Declared before the window, and so destroyed after it: the window can use both for as long
    // as it lives.
    Dialogs dialogs;
    Printer printer;
    ProgressWindow window({dialogs, printer, [] { return QString(); }, [] { return QStringLiteral("today"); }});
    window.openOwnHistory(argv[1]);
    // Waits without spinning: each call sleeps until an event arrives, then the state is looked at
    // again. The session rows below would be incomplete without this.
    while (window.isReading()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.show();
    // Comes before the first row is printed, so a message shown by this call stands ahead of the
    // sessions in the output.
    window.showPendingMessages();
    const QAbstractItemModel& sessions = *window.sessionsTable()->model();
    for (int row = 0; row < sessions.rowCount(); ++row) {
        printRow("session", sessions, row,
                 {SessionTableModel::Started, SessionTableModel::Name, SessionTableModel::Outcome,
                  SessionTableModel::Questions, SessionTableModel::RightFirstTry, SessionTableModel::Percentage,
                  SessionTableModel::Child});
    }
    // An empty history has no session to open, and gives no question lines.
    if (sessions.rowCount() > 0) {
        window.openSession(0);
        const QAbstractItemModel& questions = *window.questionsTable()->model();
        for (int row = 0; row < questions.rowCount(); ++row) {
            printRow("question", questions, row, {0, 1, 6});
        }
    }
    // The facts are waited for separately, as reading can end before they are worked out. The fact
    // and class lines both come after this.
    while (window.isWorkingOutFacts()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.showTab(ProgressWindow::FactsTab);
    for (const quorbel::Operation operation : quorbel::history::allOperations) {
        const QTableView* grid = window.factsView()->gridOf(operation);
        // An operation without a grid is skipped by the null test in the loop's condition, which
        // comes before the model is touched.
        for (int row = 0; grid != nullptr && row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QModelIndex cell = grid->model()->index(row, column);
                const QStringList lines = cell.data(Qt::ToolTipRole).toString().split(u'\n');
                // State 0 is a fact not asked, which gets no line. The count of lines guards the
                // reads of the second and third below.
                if (cell.data(FactGridModel::stateRole).toInt() != 0 && lines.size() >= 3) {
                    // The tooltip's first line holds the fact and its state with ": " between
                    // them. A tooltip of "F: S", "A" and "R" on three lines prints as
                    // "fact|F|S|A|R". The state is everything after the first ": ", so a further
                    // one inside it is kept.
                    const QString name = lines[0].section(QStringLiteral(": "), 0, 0);
                    const QString state = lines[0].section(QStringLiteral(": "), 1);
                    std::printf("fact|%s|%s|%s|%s\n", name.toUtf8().constData(), state.toUtf8().constData(),
                                lines[1].toUtf8().constData(), lines[2].toUtf8().constData());
                }
            }
        }
    }
    window.showTab(ProgressWindow::ClassTab);
    const QAbstractItemModel& rows = *window.classTableView()->table()->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        printRow("class", rows, row,
                 {ClassTableModel::Child, ClassTableModel::Sessions, ClassTableModel::Questions,
                  ClassTableModel::FirstPick});
    }
    // Found by object name, so renaming the tab widget in the window leaves `tabs` null and the
    // tab lines silently missing.
    const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("detailTabs"));
    for (int tab = 0; tabs != nullptr && tab < tabs->count(); ++tab) {
        std::printf("tab|%s\n", tabs->tabText(tab).toUtf8().constData());
    }
    // Goes through all the columns of the model, not just the seven printed for each session
    // above.
    for (int column = 0; column < sessions.columnCount(); ++column) {
        std::printf("heading|%s\n", sessions.headerData(column, Qt::Horizontal).toString().toUtf8().constData());
    }
    return 0;
}
