// Prints what the progress window shows of a history, for the end-to-end test to read: one line a session
// ("session|started|name|outcome|questions|right first time|percentage") and, for the newest session, one line a
// question ("question|number|result|picks").
//   progress_end_to_end_check HISTORY_FILE
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressWindow.h"
#include "progress/SessionTableModel.h"

#include <QApplication>
#include <QTableView>

#include <cstdio>

namespace {

using namespace quorbel::progress;
using quorbel::PrintOutcome;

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

class Printer final : public IReportPrinter {
public:
    PrintOutcome print(const QString&) override { return PrintOutcome::failed({}); }
};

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_end_to_end_check HISTORY_FILE\n");
        return 2;
    }
    Dialogs dialogs;
    Printer printer;
    ProgressWindow window({dialogs, printer, [] { return QString(); }, [] { return QStringLiteral("today"); }});
    window.openOwnHistory(argv[1]);
    while (window.isReading()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.show();
    window.showPendingMessages();
    const QAbstractItemModel& sessions = *window.sessionsTable()->model();
    for (int row = 0; row < sessions.rowCount(); ++row) {
        printRow("session", sessions, row,
                 {SessionTableModel::Started, SessionTableModel::Name, SessionTableModel::Outcome,
                  SessionTableModel::Questions, SessionTableModel::RightFirstTry, SessionTableModel::Percentage});
    }
    if (sessions.rowCount() > 0) {
        window.openSession(0);
        const QAbstractItemModel& questions = *window.questionsTable()->model();
        for (int row = 0; row < questions.rowCount(); ++row) {
            printRow("question", questions, row, {0, 1, 6});
        }
    }
    return 0;
}
