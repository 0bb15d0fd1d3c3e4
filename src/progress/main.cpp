#include "history/HistoryLocation.h"
#include "progress/ProgressWindow.h"
#include "progress/QtProgressDialogs.h"
#include "progress/SystemReportPrinter.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    using namespace quorbel;
    using namespace quorbel::progress;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel Progress"));
    QApplication::setDesktopFileName(QStringLiteral("quorbel-progress"));

    auto today = [] { return QDate::currentDate().toString(Qt::ISODate); };
    QtProgressDialogs dialogs;
    SystemReportPrinter printer(&SystemReportPrinter::userDocumentsFolder, today);
    ProgressWindow window({dialogs, printer, &SystemReportPrinter::userDocumentsFolder, today});

    // Files named on the command line are a class's histories, shown beside the user's own.
    const std::filesystem::path own = history::historyFileLocation();
    if (!own.empty()) {
        window.openOwnHistory(own);
    }
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!files.isEmpty()) {
        window.addFiles(files);
    }
    window.show();
    // What the store has to tell waits until the sessions are on the screen.
    QTimer::singleShot(0, &window, [&window] {
        window.showPendingMessages();
        window.updateCharts();
    });
    return QApplication::exec();
}
