#include "history/HistoryLocation.h"
#include "printing/logic/LoadedPrintSystem.h"
#include "progress/ProgressWindow.h"
#include "progress/QtProgressDialogs.h"
#include "progress/SystemReportPrinter.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QIcon>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The print module, beside the program in the build tree; installed, in the program's library folder.
std::vector<std::filesystem::path> printModulePaths()
{
    const std::filesystem::path folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return {folder / QUORBEL_PRINT_MODULE, folder / QUORBEL_PRINT_MODULE_FROM_PROGRAM / QUORBEL_PRINT_MODULE};
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorbel;
    using namespace quorbel::progress;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel Progress"));
    QApplication::setDesktopFileName(QStringLiteral("quorbel-progress"));

    auto today = [] { return QDate::currentDate().toString(Qt::ISODate); };
    QtProgressDialogs dialogs;
    SystemReportPrinter printer(std::make_shared<LoadedPrintSystem>(printModulePaths()),
                                &SystemReportPrinter::userDocumentsFolder, today);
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
