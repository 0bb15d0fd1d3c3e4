#pragma once

#include "results/ICertificatePrinter.h"

#include <QString>

#include <functional>

namespace quorbel {

class IClock;

// The real printer: the window drawn once more, at the printer's resolution, as large as fits on one page and
// centred, on the system's default printer. Without a printer the page becomes a new PDF file in the user's
// documents folder ("Quorbel certificate 2026-12-22 1.pdf", the first number not taken).
class SystemCertificatePrinter final : public ICertificatePrinter {
public:
    // `documentsFolder` is asked anew at each print; the clock gives the date in the PDF file's name.
    explicit SystemCertificatePrinter(IClock& clock, std::function<QString()> documentsFolder = userDocumentsFolder);

    PrintOutcome print(QWidget& form) override;

    static QString userDocumentsFolder();

private:
    PrintOutcome printOnDefaultPrinter(QWidget& form);
    PrintOutcome saveAsPdf(QWidget& form);

    IClock& clock_;
    std::function<QString()> documentsFolder_;
};

} // namespace quorbel
