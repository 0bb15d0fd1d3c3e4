#pragma once

#include "files/NewFile.h"
#include "printing/PrintOutcome.h"
#include "printing/logic/PrintAttempt.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace quorbel {

class IPrintSystem;

// A document to print: its title (in the printer's queue and in the PDF file), how it is drawn, and the names its
// PDF file may take when it is saved instead.
struct PrintedDocument {
    std::string title;
    // Draws the document as a PDF on the printer's paper, or on A4 when none is given; on a worker thread, so it
    // owns all it draws from.
    PrintAttempt::PageMaker draw;
    files::NumberedName fileName;
};

// Prints documents on the system's default printer, bounded and honest. Talking to the print system and drawing
// the document happen on a thread of their own while the windows go on being served, without user input, for at
// most `answerLimit`. When no printer is set up, the printer refuses the document or the print system does not
// answer in time, the document becomes a new PDF file in the user's documents folder instead, under the first of
// its names not taken, and the outcome says why it was not printed. A print given up never comes out later
// (PrintAttempt); until the print system has answered it, a print does not wait again but is saved at once.
class DocumentPrinter {
public:
    static constexpr std::chrono::milliseconds defaultAnswerLimit{10'000};

    // `documentsFolder` is asked anew at each print.
    explicit DocumentPrinter(std::shared_ptr<IPrintSystem> printSystem,
                             std::function<QString()> documentsFolder = userDocumentsFolder,
                             std::chrono::milliseconds answerLimit = defaultAnswerLimit);
    ~DocumentPrinter();
    DocumentPrinter(const DocumentPrinter&) = delete;
    DocumentPrinter& operator=(const DocumentPrinter&) = delete;

    // Prints or saves the document, with the busy pointer meanwhile. User-interface thread only.
    PrintOutcome print(const PrintedDocument& document);

    // True while a print that was given up still waits for the print system to answer.
    bool stillWaitingForThePrintSystem() const;

    static QString userDocumentsFolder();

private:
    PrintOutcome printOrSave(const PrintedDocument& document);
    PrintOutcome saveAsPdf(const PrintedDocument& document, const QString& whyNotPrinted);
    QString whyNotPrinted(const PrintAttempt::Result& result) const;
    QString answerLimitText() const;

    std::shared_ptr<IPrintSystem> printSystem_;
    std::function<QString()> documentsFolder_;
    std::chrono::milliseconds answerLimit_;
    // The last print given up, for as long as it may still be waiting.
    std::shared_ptr<PrintAttempt> unanswered_;
};

} // namespace quorbel
