#pragma once

#include "printing/DocumentPrinter.h"
#include "progress/IReportPrinter.h"

#include <chrono>
#include <functional>
#include <memory>

namespace quorbel {
class IPrintSystem;
}

namespace quorbel::progress {

// The system's default printer, through the bounded printing both programs share (DocumentPrinter): the report is
// laid out on the printer's paper and drawn as a PDF on a thread of its own while the window is served, for at
// most `answerLimit`. When it is not printed it becomes a new PDF file in the documents folder ("Quorbel progress
// report 2026-12-24 1.pdf", the first number free), and the outcome says why it was not printed.
class SystemReportPrinter final : public IReportPrinter {
public:
    // Both asked anew at each print: the folder for PDF files and today's date as "2026-12-24".
    SystemReportPrinter(std::shared_ptr<IPrintSystem> printSystem, std::function<QString()> documentsFolder,
                        std::function<QString()> today,
                        std::chrono::milliseconds answerLimit = DocumentPrinter::defaultAnswerLimit);

    PrintOutcome print(const QString& reportHtml) override;

    // True while a print that was given up still waits for the print system to answer.
    bool stillWaitingForThePrintSystem() const;

    static QString userDocumentsFolder();

private:
    DocumentPrinter printer_;
    std::function<QString()> today_;
};

} // namespace quorbel::progress
