// Opens the progress window on history files, for looking at it and for the pictures of the README: no printer, no
// dialogs (what they would say is printed), the tab, the child and the operation chosen on the command line; in the
// language of the system's settings (LANG=de_DE.UTF-8 and so on).
//   quorbel_progress_preview [--tab session|facts|class|progress] [--child NAME] [--operation 1-4]
//                            [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--folder FOLDER] [--report PDF]
//                            [--own HISTORY [--settings INI] [--account NAME] [--profile]] [--quit-after MS] [FILE...]
// With --report the report is made once the facts are worked out, and saved as that PDF file. --own opens a history as
// the user's own (brought up to date as the program does), --settings takes that settings file's numbers for the next
// session, --account is the account's name, and --profile opens Child and practice… once it is read; its Save prints
// what it would write.
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressLanguage.h"
#include "progress/ProgressReport.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdio>

namespace {

using namespace quorbel::progress;
using quorbel::PrintOutcome;

class PrintingDialogs final : public IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget*, const QString&) override { return {}; }
    QString chooseClassFolder(QWidget*, const QString&) override { return {}; }
    QString chooseExportFolder(QWidget*, const QString&) override { return {}; }
    void showMessage(QWidget*, Icon, const QString& text) override
    {
        std::printf("message: %s\n", text.toUtf8().constData());
    }
};

// Saves the report as a PDF file of the name given, if any.
class FilePrinter final : public IReportPrinter {
public:
    explicit FilePrinter(QString file) : file_(std::move(file)) {}
    PrintOutcome print(const QString& html) override
    {
        QFile out(file_);
        if (file_.isEmpty() || !out.open(QIODevice::WriteOnly)) {
            return PrintOutcome::failed(QStringLiteral("no printer here"));
        }
        out.write(progressReportPdf(html, std::nullopt));
        std::printf("report: %s\n", file_.toUtf8().constData());
        return PrintOutcome::printed(file_);
    }

private:
    QString file_;
};

} // namespace

int main(int argc, char* argv[])
{
    const QCommandLineOption tab(QStringLiteral("tab"), QStringLiteral("The tab shown."), QStringLiteral("TAB"));
    const QCommandLineOption child(QStringLiteral("child"), QStringLiteral("The child chosen."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption operation(QStringLiteral("operation"), QStringLiteral("The operation chosen, 1 to 4."),
                                       QStringLiteral("N"));
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("The first day."), QStringLiteral("DAY"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("The last day."), QStringLiteral("DAY"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("A class's folder to open."),
                                    QStringLiteral("FOLDER"));
    const QCommandLineOption own(QStringLiteral("own"), QStringLiteral("The history opened as the user's own."),
                                 QStringLiteral("HISTORY"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("The quiz's settings file."),
                                      QStringLiteral("INI"));
    const QCommandLineOption account(QStringLiteral("account"), QStringLiteral("The account's name."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption profile(QStringLiteral("profile"), QStringLiteral("Opens Child and practice…."));
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Saves the report as this PDF file."),
                                    QStringLiteral("PDF"));
    QApplication application(argc, argv);
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quits after MS."),
                                       QStringLiteral("MS"));
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("History files or exports."));
    arguments.addOptions({tab, child, operation, from, to, folder, report, own, settings, account, profile, quitAfter});
    arguments.process(application);
    // In the language of the system's settings, as the program.
    quorbel::progress::useProgressLanguage(quorbel::quorbelProgressTranslations());
    PrintingDialogs dialogs;
    FilePrinter printer(arguments.value(report));
    ProgressWindow::Services services{dialogs, printer, [] { return QString(); },
                                      [] { return QDate::currentDate().toString(Qt::ISODate); }};
    services.writeProfile = [](const ProfileChange& change) {
        std::printf(
            "save: %s, %s\n", change.childName.value_or("").c_str(),
            quorbel::facts::practiceSettingText(change.practice.value_or(quorbel::facts::PracticeSetting{})).c_str());
        return ProfileWriting{true, {}};
    };
    const std::filesystem::path settingsFile = QFile::encodeName(arguments.value(settings)).toStdString();
    services.settingsFile = [settingsFile] { return settingsFile; };
    if (arguments.isSet(account)) {
        services.accountChildName = [name = arguments.value(account)] { return name; };
    }
    ProgressWindow window(std::move(services));
    window.show();
    if (arguments.isSet(own)) {
        window.openOwnHistory(QFile::encodeName(arguments.value(own)).toStdString());
    }
    if (!arguments.positionalArguments().isEmpty()) {
        window.addFiles(arguments.positionalArguments());
    }
    if (arguments.isSet(folder)) {
        window.addFolder(arguments.value(folder));
    }
    QObject::connect(&window, &ProgressWindow::readingFinished, &window, [&] {
        if (arguments.isSet(operation)) {
            window.operationFilter()->setCurrentIndex(
                window.operationFilter()->findData(arguments.value(operation).toInt()));
        }
        for (const auto& [option, box, date] :
             {std::tuple{&from, QStringLiteral("fromFilter"), QStringLiteral("fromDate")},
              std::tuple{&to, QStringLiteral("toFilter"), QStringLiteral("toDate")}}) {
            if (arguments.isSet(*option)) {
                window.findChild<QDateEdit*>(date)->setDate(QDate::fromString(arguments.value(*option), Qt::ISODate));
                window.findChild<QCheckBox*>(box)->setChecked(true);
            }
        }
        if (arguments.isSet(child)) {
            window.chooseChild(arguments.value(child));
        }
        const QString shown = arguments.value(tab);
        const ProgressWindow::Tab chosen = shown == QStringLiteral("facts")      ? ProgressWindow::FactsTab
                                           : shown == QStringLiteral("class")    ? ProgressWindow::ClassTab
                                           : shown == QStringLiteral("progress") ? ProgressWindow::ChartsTab
                                                                                 : ProgressWindow::SessionTab;
        window.showTab(chosen);
        if (chosen == ProgressWindow::SessionTab && window.sessionsTable()->model()->rowCount() > 0) {
            window.openSession(0);
        }
        if (arguments.isSet(report)) {
            window.printReport();
        }
        if (arguments.isSet(profile)) {
            window.editChildProfile();
        }
    });
    if (arguments.isSet(quitAfter)) {
        QTimer::singleShot(arguments.value(quitAfter).toInt(), &application, &QApplication::quit);
    }
    return QApplication::exec();
}
