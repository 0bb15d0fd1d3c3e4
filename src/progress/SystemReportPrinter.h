#pragma once

#include "progress/IReportPrinter.h"

#include <functional>

namespace quorbel::progress {

// The system's default printer; with none, a new PDF file in the documents folder ("Quorbel progress report
// 2026-12-24 1.pdf", the first number free). The PDF is written under a temporary name, checked to be whole, and
// only then given its name, so that neither a half-written report nor an earlier one ever stands under it.
class SystemReportPrinter final : public IReportPrinter {
public:
    // Both asked anew at each print: the folder for PDF files and today's date as "2026-12-24".
    SystemReportPrinter(std::function<QString()> documentsFolder, std::function<QString()> today);

    ReportOutcome print(QTextDocument& report) override;

    static QString userDocumentsFolder();

private:
    ReportOutcome saveAsPdf(QTextDocument& report);

    std::function<QString()> documentsFolder_;
    std::function<QString()> today_;
};

} // namespace quorbel::progress
