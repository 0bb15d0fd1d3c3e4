#pragma once

#include <QString>

class QTextDocument;

namespace quorbel::progress {

// How printing the progress report went.
struct ReportOutcome {
    enum class Kind { Printed, SavedAsPdf, Failed };
    Kind kind = Kind::Failed;
    QString detail; // the printer's name, the PDF file's path, or why it failed
};

// Prints a report on the default printer, or saves it where the user finds it when there is none.
class IReportPrinter {
public:
    virtual ~IReportPrinter() = default;
    virtual ReportOutcome print(QTextDocument& report) = 0;
};

} // namespace quorbel::progress
