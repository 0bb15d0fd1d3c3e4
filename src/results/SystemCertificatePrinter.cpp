#include "results/SystemCertificatePrinter.h"

#include "results/CertificateFileName.h"
#include "results/PagePlacement.h"
#include "session/IClock.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// More certificates than anyone saves in a day; a folder that somehow holds them all is reported, not searched on.
constexpr int mostFilesADay = 9999;

const QString documentName = u"Quorbel certificate"_s;

void setUpPage(QPrinter& printer, const QWidget& form)
{
    printer.setDocName(documentName);
    printer.setColorMode(QPrinter::Color);
    printer.setPageOrientation(form.width() > form.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The window's drawing as a list of drawing commands, in the window's own pixels.
QPicture recordDrawing(QWidget& form)
{
    QPicture picture;
    QPainter recorder(&picture);
    form.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    return picture;
}

// Draws the window anew onto the page, so that text and lines are drawn at the printer's resolution instead of
// being enlarged from the screen's pixels. (Rendering the window straight onto a printer would have Qt draw it into
// one large picture first.) False when the printer cannot be started or finished.
bool drawOnPage(QPrinter& printer, QWidget& form)
{
    const QPicture drawing = recordDrawing(form);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const PagePlacement place = fitCentred(form.width(), form.height(), printer.width(), printer.height());
    painter.translate(place.left, place.top);
    // A picture played on a device enlarges itself from its own resolution to the device's: undo that, so the
    // window's pixels are scaled by the placement alone.
    painter.scale(place.scale * drawing.logicalDpiX() / printer.logicalDpiX(),
                  place.scale * drawing.logicalDpiY() / printer.logicalDpiY());
    painter.drawPicture(QPointF(0, 0), drawing);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

SystemCertificatePrinter::SystemCertificatePrinter(IClock& clock, std::function<QString()> documentsFolder)
    : clock_(clock), documentsFolder_(std::move(documentsFolder))
{
}

PrintOutcome SystemCertificatePrinter::print(QWidget& form)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        return saveAsPdf(form);
    }
    return printOnDefaultPrinter(form);
}

QString SystemCertificatePrinter::userDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

PrintOutcome SystemCertificatePrinter::printOnDefaultPrinter(QWidget& form)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    // A printer Qt cannot reach turns itself into a PDF printer with no file: that prints nothing.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return saveAsPdf(form);
    }
    setUpPage(printer, form);
    if (!drawOnPage(printer, form)) {
        return PrintOutcome::failed(u"The printer %1 could not print the page."_s.arg(defaultPrinter.printerName()));
    }
    return PrintOutcome::printed(defaultPrinter.printerName());
}

PrintOutcome SystemCertificatePrinter::saveAsPdf(QWidget& form)
{
    const QDir folder(documentsFolder_());
    if (!folder.mkpath(u"."_s)) {
        return PrintOutcome::failed(u"The folder %1 could not be made."_s.arg(QDir::toNativeSeparators(folder.path())));
    }
    // The file is made here, empty, so that no other certificate, saved at the same moment or before, is
    // overwritten; the PDF is then written into it.
    QString path;
    for (int number = 1; number <= mostFilesADay && path.isEmpty(); ++number) {
        const QString candidate = folder.filePath(QString::fromStdString(certificateFileName(clock_.today(), number)));
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            path = candidate;
        } else if (!file.exists()) {
            return PrintOutcome::failed(
                u"The file %1 could not be made: %2"_s.arg(QDir::toNativeSeparators(candidate), file.errorString()));
        }
    }
    if (path.isEmpty()) {
        return PrintOutcome::failed(
            u"The folder %1 holds too many certificates of today."_s.arg(QDir::toNativeSeparators(folder.path())));
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPage(printer, form);
    if (!drawOnPage(printer, form)) {
        QFile::remove(path);
        return PrintOutcome::failed(u"The file %1 could not be written."_s.arg(QDir::toNativeSeparators(path)));
    }
    return PrintOutcome::savedAsPdf(QDir::toNativeSeparators(path));
}

} // namespace quorbel
