#pragma once

#include "printing/PrintOutcome.h"

#include <QString>

namespace quorbel::progress {

// Prints the progress report on the default printer, or saves it where the user finds it when it cannot be printed.
class IReportPrinter {
public:
    virtual ~IReportPrinter() = default;

    // The report is given as HTML; it is laid out and drawn where it is printed. Returns once the report has been
    // handed on or saved; tells how it went. User-interface thread only.
    virtual PrintOutcome print(const QString& reportHtml) = 0;
};

} // namespace quorbel::progress
