#include "printing/DocumentPrinter.h"

#include "printing/logic/IPrintSystem.h"
#include "serving/BusyPointer.h"
#include "serving/WhileServing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <filesystem>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// More files of one kind than anyone saves in a day; a folder that somehow holds them all is reported, not searched
// on.
constexpr int mostFilesADay = 9999;

} // namespace

DocumentPrinter::DocumentPrinter(std::shared_ptr<IPrintSystem> printSystem, std::function<QString()> documentsFolder,
                                 std::chrono::milliseconds answerLimit)
    : printSystem_(std::move(printSystem)), documentsFolder_(std::move(documentsFolder)), answerLimit_(answerLimit)
{
}

// A print still waiting for the print system keeps what it uses; it is left to end on its own.
DocumentPrinter::~DocumentPrinter() = default;

PrintOutcome DocumentPrinter::print(const PrintedDocument& document)
{
    const BusyPointer busy;
    return printOrSave(document);
}

bool DocumentPrinter::stillWaitingForThePrintSystem() const
{
    return unanswered_ && !unanswered_->hasEnded();
}

QString DocumentPrinter::userDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

PrintOutcome DocumentPrinter::printOrSave(const PrintedDocument& document)
{
    if (stillWaitingForThePrintSystem()) {
        //: Why a document was not printed, followed by ", so the certificate has been saved as a PDF file".
        return saveAsPdf(document, QCoreApplication::translate(
                                       "Printing", "The print system has not yet answered an earlier print"));
    }
    auto attempt = std::make_shared<PrintAttempt>(printSystem_, document.title, document.draw);
    runWhileServing([attempt] { attempt->run(); }, answerLimit_);
    const PrintAttempt::Result result = attempt->stopWaiting();
    if (result.ending == PrintAttempt::Ending::Printed) {
        return PrintOutcome::printed(QString::fromStdString(result.queue));
    }
    if (result.ending == PrintAttempt::Ending::NotAnswered) {
        unanswered_ = attempt;
    }
    return saveAsPdf(document, whyNotPrinted(result));
}

QString DocumentPrinter::whyNotPrinted(const PrintAttempt::Result& result) const
{
    const QString printer = QString::fromStdString(result.queue);
    const QString detail = QString::fromStdString(result.detail);
    switch (result.ending) {
    case PrintAttempt::Ending::NoPrinter:
        return QCoreApplication::translate("Printing", "No printer is set up");
    case PrintAttempt::Ending::NotAccepting:
        //: %1 is the printer's name; %2 the reason the print system gives, in its own words.
        return detail.isEmpty()
                   ? QCoreApplication::translate("Printing", "The printer %1 does not accept jobs").arg(printer)
                   : QCoreApplication::translate("Printing", "The printer %1 does not accept jobs (%2)")
                         .arg(printer, detail);
    case PrintAttempt::Ending::NotAnswered:
        //: %1 is how long it was waited for: "10 seconds".
        return printer.isEmpty() ? QCoreApplication::translate("Printing", "The print system did not answer within %1")
                                       .arg(answerLimitText())
                                 //: %1 is the printer's name, %2 how long it was waited for: "10 seconds".
                                 : QCoreApplication::translate("Printing", "The printer %1 did not answer within %2")
                                       .arg(printer, answerLimitText());
    case PrintAttempt::Ending::Printed:
    case PrintAttempt::Ending::NotPrinted:
        break;
    }
    // Failed before any printer was known: the print system itself could not be reached.
    //: %1 is the print system's reason, in its own words.
    return printer.isEmpty()
               ? QCoreApplication::translate("Printing", "The print system could not be used (%1)").arg(detail)
               //: %1 is the printer's name, %2 the print system's reason, in its own words.
               : QCoreApplication::translate("Printing", "The printer %1 could not print it (%2)").arg(printer, detail);
}

PrintOutcome DocumentPrinter::saveAsPdf(const PrintedDocument& document, const QString& whyNotPrinted)
{
    const std::filesystem::path folder = QFile::encodeName(documentsFolder_()).toStdString();
    //: Why a document could not be saved as a PDF file, after "and it could not be saved as a PDF file:".
    const std::string unexpected = QCoreApplication::translate("Printing", "an unexpected failure").toStdString();
    files::NewFile saved{{}, unexpected};
    //: Why a document could not be saved as a PDF file, after "and it could not be saved as a PDF file:".
    const std::string notDrawn = QCoreApplication::translate("Printing", "the page could not be drawn").toStdString();
    // Drawing the document and waiting for the disk to hold it: the windows go on meanwhile.
    runWhileServing([&saved, &document, &folder, &notDrawn] {
        const std::string pdf = document.draw(std::nullopt);
        if (pdf.empty()) {
            saved = {{}, notDrawn};
            return;
        }
        saved = files::saveAsNewFile(folder, document.fileName, mostFilesADay, pdf);
    });
    if (saved.path.empty()) {
        //: %1 says why the document was not printed, %2 why it could not be saved either.
        return PrintOutcome::failed(
            QCoreApplication::translate("Printing", "%1, and it could not be saved as a PDF file: %2.")
                .arg(whyNotPrinted, QString::fromStdString(saved.failure)));
    }
    return PrintOutcome::savedAsPdf(QDir::toNativeSeparators(QFile::decodeName(saved.path.c_str())), whyNotPrinted);
}

QString DocumentPrinter::answerLimitText() const
{
    const double seconds = std::chrono::duration<double>(answerLimit_).count();
    if (seconds == 1.0) {
        return QCoreApplication::translate("Printing", "1 second");
    }
    //: %1 is a number of seconds other than 1, such as 10.
    return QCoreApplication::translate("Printing", "%1 seconds").arg(seconds);
}

} // namespace quorbel
