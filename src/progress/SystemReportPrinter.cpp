/*
 * Hands a report's title, drawing and file name to the shared printer and passes its outcome back.
 * What it adds of its own is the day for the file name.
 */
#include "progress/SystemReportPrinter.h"

#include "progress/ProgressReport.h"
#include "progress/logic/FilePublishing.h"

namespace quorbel::progress {

SystemReportPrinter::SystemReportPrinter(std::shared_ptr<IPrintSystem> printSystem,
                                         std::function<QString()> documentsFolder, std::function<QString()> today,
                                         std::chrono::milliseconds answerLimit)
    : printer_(std::move(printSystem), std::move(documentsFolder), answerLimit), today_(std::move(today))
{
}

PrintOutcome SystemReportPrinter::print(const QString& reportHtml)
{
    // Asked once a print, so that the numbers tried for one report share one date, even over
    // midnight.
    const std::string date = today_().toStdString();
    // The callbacks hold copies of the text, date and name, so they do not depend on the caller's
    // string while they run.
    return printer_.print({
        .title = progressReportTitle().toStdString(),
        .draw = [reportHtml](
                    const std::optional<Paper>& paper) { return progressReportPdf(reportHtml, paper).toStdString(); },
        .fileName = [date, name = progressReportTitle().toStdString()](
                        int number) { return numberedFileName(name, date, number, "pdf"); },
    });
}

bool SystemReportPrinter::stillWaitingForThePrintSystem() const
{
    return printer_.stillWaitingForThePrintSystem();
}

QString SystemReportPrinter::userDocumentsFolder()
{
    return DocumentPrinter::userDocumentsFolder();
}

} // namespace quorbel::progress
