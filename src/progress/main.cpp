#include "history/HistoryLocation.h"
#include "progress/ProgressWindow.h"
#include "progress/QtProgressDialogs.h"
#include "progress/SystemReportPrinter.h"

#include <QApplication>
#include <QDate>
#include <QIcon>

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
