// Prints a progress report through the real report printer, for the tests that run a real print queue
// (print_through_cups.sh): the progress window offscreen on a history of one session, of the student NAME, printed
// on 22 December 2026, through the print module as Quorbel Progress loads it. Its command line and what it says are
// those of every print probe (PrintProbe.h):
//   report_print_probe print NAME [--wait-for-answer MS] | examine IMAGE

#include "PrintProbe.h"
#include "ProgressTestSupport.h"

#include "printing/logic/LoadedPrintSystem.h"
#include "progress/ProgressWindow.h"
#include "progress/SystemReportPrinter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace quorbel;
using namespace quorbel::progress;
using namespace Qt::StringLiterals;

// Keeps how the real printer's print went.
class NotingPrinter final : public IReportPrinter {
public:
    explicit NotingPrinter(IReportPrinter& printer) : printer_(printer) {}

    PrintOutcome print(const QString& reportHtml) override
    {
        outcome = printer_.print(reportHtml);
        return outcome;
    }

    PrintOutcome outcome = PrintOutcome::failed(u"nothing printed"_s);

private:
    IReportPrinter& printer_;
};

struct Report {
    explicit Report(const QString& name)
    {
        const std::filesystem::path own = QFile::encodeName(folder.filePath(u"history.sqlite"_s)).toStdString();
        history::HistoryStore::openOwn(own, 0)->apply(quorbel::progress::testing::sessionOf(
            "a", 1797760800000, name.toStdString(), Operation::Multiplication, "rrwr-rr"));
        window.openOwnHistory(own);
        window.show();
        quorbel::progress::testing::waitForReading(window);
    }

    QTemporaryDir folder;
    quorbel::progress::testing::ScriptedProgressDialogs dialogs;
    SystemReportPrinter system{
        std::make_shared<LoadedPrintSystem>(std::vector<std::filesystem::path>{QUORBEL_TEST_PRINT_MODULE}),
        &SystemReportPrinter::userDocumentsFolder, [] { return u"2026-12-22"_s; }};
    NotingPrinter printer{system};
    ProgressWindow window{
        {dialogs, printer, &SystemReportPrinter::userDocumentsFolder, [] { return u"2026-12-22"_s; }}};
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::unique_ptr<Report> report;
    return quorbel::testing::runPrintProbe(u"report_print_probe"_s, [&report](const QString& name) {
        report = std::make_unique<Report>(name);
        Report& made = *report;
        return quorbel::testing::ProbedPrint{[&made] {
                                                 made.window.printReport();
                                                 return made.printer.outcome;
                                             },
                                             [&made] { return made.system.stillWaitingForThePrintSystem(); }};
    });
}
