#include "history/HistoryLocation.h"
#include "printing/logic/LoadedPrintSystem.h"
#include "progress/ProgressLanguage.h"
#include "progress/ProgressWindow.h"
#include "progress/QtProgressDialogs.h"
#include "progress/SystemReportPrinter.h"
#include "settings/ProgramDirectory.h"
#include "settings/UserFolders.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// A module of the program, beside it in the build tree; installed, in the program's library folder.
std::vector<std::filesystem::path> modulePaths(const char* module)
{
    const std::filesystem::path folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return {folder / module, folder / QUORBEL_MODULES_FROM_PROGRAM / module};
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorbel;
    using namespace quorbel::progress;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel Progress"));
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setDesktopFileName(QStringLiteral("quorbel-progress"));
    // Before any window: the language of the system's settings, as the child's program chooses it.
    useProgressLanguage(quorbelProgressTranslations());

    auto today = [] { return QDate::currentDate().toString(Qt::ISODate); };
    QtProgressDialogs dialogs;
    SystemReportPrinter printer(std::make_shared<LoadedPrintSystem>(modulePaths(QUORBEL_PRINT_MODULE)),
                                &SystemReportPrinter::userDocumentsFolder, today);
    ProgressWindow::Services services{dialogs, printer, &SystemReportPrinter::userDocumentsFolder, today};
    // The user's own history and the class's histories named on the command line are read while the window is made,
    // and shown as soon as they are read.
    services.firstReading.ownHistory = history::historyFileLocation();
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        services.firstReading.files.push_back(QFile::encodeName(arguments[i]).toStdString());
    }
    services.lastFolder = [] { return QSettings().value(QStringLiteral("lastFolder"), QDir::homePath()).toString(); };
    services.keepFolder = [](const QString& folder) { QSettings().setValue(QStringLiteral("lastFolder"), folder); };
    // The quiz's settings file, where the quiz reads it: the user's own, else the one beside the programs (both are
    // installed in one folder).
    services.settingsFile = [] {
        const std::string programs =
            programDirectoryOf(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
        return settingsFileLocation(programs, programConfigFolder()).readFrom;
    };
    services.school.modulePaths = modulePaths(QUORBEL_SCHOOL_READER_MODULE);
    ProgressWindow window(std::move(services));
    window.show();
    return QApplication::exec();
}
