#include "results/SystemCertificatePrinter.h"

#include "files/NewFile.h"
#include "forms/drawing/QtText.h"
#include "forms/modal/WhileServing.h"
#include "results/CertificatePage.h"
#include "results/logic/CertificateFileName.h"
#include "results/logic/IPrintSystem.h"
#include "results/logic/PrintAttempt.h"
#include "session/IClock.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <filesystem>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// More certificates than anyone saves in a day; a folder that somehow holds them all is reported, not searched on.
constexpr int mostFilesADay = 9999;

// The busy pointer over the program's windows while it waits for the printer or the disk.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

SystemCertificatePrinter::SystemCertificatePrinter(IClock& clock, std::shared_ptr<IPrintSystem> printSystem,
                                                   std::function<QString()> documentsFolder,
                                                   std::chrono::milliseconds answerLimit)
    : clock_(clock), printSystem_(std::move(printSystem)), documentsFolder_(std::move(documentsFolder)),
      answerLimit_(answerLimit)
{
}

// A print still waiting for the print system keeps what it uses; it is left to end on its own.
SystemCertificatePrinter::~SystemCertificatePrinter() = default;

PrintOutcome SystemCertificatePrinter::print(QWidget& form)
{
    const FormDrawing drawing = recordDrawing(form);
    const BusyPointer busy;
    return printOrSave(drawing);
}

bool SystemCertificatePrinter::stillWaitingForThePrintSystem() const
{
    return unanswered_ && !unanswered_->hasEnded();
}

QString SystemCertificatePrinter::userDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

PrintOutcome SystemCertificatePrinter::printOrSave(const FormDrawing& drawing)
{
    if (stillWaitingForThePrintSystem()) {
        return saveAsPdf(drawing, u"The print system has not yet answered an earlier print"_s);
    }
    auto attempt = std::make_shared<PrintAttempt>(
        printSystem_, certificateTitle.toStdString(),
        [drawing](const std::optional<Paper>& paper) { return certificatePdf(drawing, paper).toStdString(); });
    runWhileServing([attempt] { attempt->run(); }, answerLimit_);
    const PrintAttempt::Result result = attempt->stopWaiting();
    if (result.ending == PrintAttempt::Ending::Printed) {
        return PrintOutcome::printed(toQString(result.queue));
    }
    if (result.ending == PrintAttempt::Ending::NotAnswered) {
        unanswered_ = attempt;
    }
    return saveAsPdf(drawing, whyNotPrinted(result));
}

QString SystemCertificatePrinter::whyNotPrinted(const PrintAttempt::Result& result) const
{
    const QString printer = toQString(result.queue);
    const QString detail = toQString(result.detail);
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
    return u"The printer %1 could not print it (%2)"_s.arg(printer, detail);
}

PrintOutcome SystemCertificatePrinter::saveAsPdf(const FormDrawing& drawing, const QString& whyNotPrinted)
{
    const std::filesystem::path folder = QFile::encodeName(documentsFolder_()).toStdString();
    const std::chrono::year_month_day today = clock_.today();
    files::NewFile saved{{}, "an unexpected failure"};
    // Drawing the page and waiting for the disk to hold it: the windows go on meanwhile.
    runWhileServing([&saved, &drawing, &folder, today] {
        const QByteArray pdf = certificatePdf(drawing, std::nullopt);
        if (pdf.isEmpty()) {
            saved = {{}, "the page could not be drawn"};
            return;
        }
        saved = files::saveAsNewFile(
            folder, [today](int number) { return certificateFileName(today, number); }, mostFilesADay,
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    });
    if (saved.path.empty()) {
        return PrintOutcome::failed(
            u"%1, and it could not be saved as a PDF file: %2."_s.arg(whyNotPrinted, toQString(saved.failure)));
    }
    return PrintOutcome::savedAsPdf(QDir::toNativeSeparators(QFile::decodeName(saved.path.c_str())), whyNotPrinted);
}

QString SystemCertificatePrinter::answerLimitText() const
{
    const double seconds = std::chrono::duration<double>(answerLimit_).count();
    return seconds == 1.0 ? u"1 second"_s : u"%1 seconds"_s.arg(seconds);
}

} // namespace quorbel
