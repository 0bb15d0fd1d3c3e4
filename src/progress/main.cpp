#include "history/HistoryLocation.h"
#include "printing/logic/LoadedPrintSystem.h"
#include "progress/ProgressWindow.h"
#include "progress/QtProgressDialogs.h"
#include "progress/SystemReportPrinter.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QIcon>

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

    // The window is on the screen at once; the user's own history, and the class's histories named on the command
    // line beside it, are read while it answers, and shown as they are read.
    window.show();
    const std::filesystem::path own = history::historyFileLocation();
    if (!own.empty()) {
        window.openOwnHistory(own);
    }
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!files.isEmpty()) {
        window.addFiles(files);
    }
    return QApplication::exec();
}
