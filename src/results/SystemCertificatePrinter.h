#pragma once

#include "results/ICertificatePrinter.h"
#include "results/logic/PrintAttempt.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace quorbel {

class IClock;
class IPrintSystem;
struct FormDrawing;

// The real printer: the window drawn once more, at the printer's resolution, as large as fits on one page and
// centred, on the system's default printer. The window is recorded at once; talking to the print system and
// drawing the page happen on a thread of their own while the windows go on being served, for at most
// `answerLimit`. When no printer is set up, the printer refuses the page or the print system does not answer in
// time, the page becomes a new PDF file in the user's documents folder instead ("Quorbel certificate 2026-12-22
// 1.pdf", the first number not taken), and the outcome says why it was not printed.
class SystemCertificatePrinter final : public ICertificatePrinter {
public:
    static constexpr std::chrono::milliseconds defaultAnswerLimit{10'000};

    // `documentsFolder` is asked anew at each print; the clock gives the date in the PDF file's name.
    SystemCertificatePrinter(IClock& clock, std::shared_ptr<IPrintSystem> printSystem,
                             std::function<QString()> documentsFolder = userDocumentsFolder,
                             std::chrono::milliseconds answerLimit = defaultAnswerLimit);
    ~SystemCertificatePrinter() override;
    SystemCertificatePrinter(const SystemCertificatePrinter&) = delete;
    SystemCertificatePrinter& operator=(const SystemCertificatePrinter&) = delete;

    PrintOutcome print(QWidget& form) override;

    // True while a print that was given up still waits for the print system to answer. A print meanwhile does not
    // wait again: its page is saved as a PDF file at once.
    bool stillWaitingForThePrintSystem() const;

    static QString userDocumentsFolder();

private:
    PrintOutcome printOrSave(const FormDrawing& drawing);
    PrintOutcome saveAsPdf(const FormDrawing& drawing, const QString& whyNotPrinted);
    QString whyNotPrinted(const PrintAttempt::Result& result) const;
    QString answerLimitText() const;

    IClock& clock_;
    std::shared_ptr<IPrintSystem> printSystem_;
    std::function<QString()> documentsFolder_;
    std::chrono::milliseconds answerLimit_;
    // The last print given up, for as long as it may still be waiting.
    std::shared_ptr<PrintAttempt> unanswered_;
};

} // namespace quorbel
