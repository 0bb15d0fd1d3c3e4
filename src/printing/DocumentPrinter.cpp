#include "printing/DocumentPrinter.h"

#include "printing/logic/IPrintSystem.h"
#include "serving/BusyPointer.h"
#include "serving/WhileServing.h"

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
        return saveAsPdf(document, u"The print system has not yet answered an earlier print"_s);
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
        return u"No printer is set up"_s;
    case PrintAttempt::Ending::NotAccepting:
        return detail.isEmpty() ? u"The printer %1 does not accept jobs"_s.arg(printer)
                                : u"The printer %1 does not accept jobs (%2)"_s.arg(printer, detail);
    case PrintAttempt::Ending::NotAnswered:
        return printer.isEmpty() ? u"The print system did not answer within %1"_s.arg(answerLimitText())
                                 : u"The printer %1 did not answer within %2"_s.arg(printer, answerLimitText());
    case PrintAttempt::Ending::Printed:
    case PrintAttempt::Ending::NotPrinted:
        break;
    }
    // Failed before any printer was known: the print system itself could not be reached.
    return printer.isEmpty() ? u"The print system could not be used (%1)"_s.arg(detail)
                             : u"The printer %1 could not print it (%2)"_s.arg(printer, detail);
}

PrintOutcome DocumentPrinter::saveAsPdf(const PrintedDocument& document, const QString& whyNotPrinted)
{
    const std::filesystem::path folder = QFile::encodeName(documentsFolder_()).toStdString();
    files::NewFile saved{{}, "an unexpected failure"};
    // Drawing the document and waiting for the disk to hold it: the windows go on meanwhile.
    runWhileServing([&saved, &document, &folder] {
        const std::string pdf = document.draw(std::nullopt);
        if (pdf.empty()) {
            saved = {{}, "the page could not be drawn"};
            return;
        }
        saved = files::saveAsNewFile(folder, document.fileName, mostFilesADay, pdf);
    });
    if (saved.path.empty()) {
        return PrintOutcome::failed(u"%1, and it could not be saved as a PDF file: %2."_s.arg(
            whyNotPrinted, QString::fromStdString(saved.failure)));
    }
    return PrintOutcome::savedAsPdf(QDir::toNativeSeparators(QFile::decodeName(saved.path.c_str())), whyNotPrinted);
}

QString DocumentPrinter::answerLimitText() const
{
    const double seconds = std::chrono::duration<double>(answerLimit_).count();
    return seconds == 1.0 ? u"1 second"_s : u"%1 seconds"_s.arg(seconds);
}

} // namespace quorbel
