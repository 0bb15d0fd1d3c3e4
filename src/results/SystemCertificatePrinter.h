#pragma once

#include "printing/DocumentPrinter.h"
#include "results/ICertificatePrinter.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace quorbel {

class IClock;
class IPrintSystem;

// The real printer: the window drawn once more, at the printer's resolution, as large as fits on one page and
// centred, on the system's default printer, through the bounded printing both programs share (DocumentPrinter).
// The window is recorded at once; the rest happens on a thread of its own while the windows go on being served.
// When the page is not printed it becomes a new PDF file in the user's documents folder instead ("Quorbel
// certificate 2026-12-22 1.pdf", the first number not taken), and the outcome says why it was not printed.
class SystemCertificatePrinter final : public ICertificatePrinter {
public:
    static constexpr std::chrono::milliseconds defaultAnswerLimit = DocumentPrinter::defaultAnswerLimit;

    // `documentsFolder` is asked anew at each print; the clock gives the date in the PDF file's name.
    SystemCertificatePrinter(IClock& clock, std::shared_ptr<IPrintSystem> printSystem,
                             std::function<QString()> documentsFolder = userDocumentsFolder,
                             std::chrono::milliseconds answerLimit = defaultAnswerLimit);

    PrintOutcome print(QWidget& form) override;

    // True while a print that was given up still waits for the print system to answer. A print meanwhile does not
    // wait again: its page is saved as a PDF file at once.
    bool stillWaitingForThePrintSystem() const;

    static QString userDocumentsFolder();

private:
    IClock& clock_;
    DocumentPrinter printer_;
};

} // namespace quorbel
