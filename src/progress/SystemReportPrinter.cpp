#include "progress/SystemReportPrinter.h"

#include "files/NewFile.h"
#include "progress/logic/FilePublishing.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

// More reports than anyone saves in a day; a folder that somehow holds them all is reported, not searched on.
constexpr int mostReportsADay = 9999;

std::filesystem::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString qtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

SystemReportPrinter::SystemReportPrinter(std::function<QString()> documentsFolder, std::function<QString()> today)
    : documentsFolder_(std::move(documentsFolder)), today_(std::move(today))
{
}

QString SystemReportPrinter::userDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

ReportOutcome SystemReportPrinter::print(QTextDocument& report)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        return saveAsPdf(report);
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    // A printer Qt cannot reach turns itself into a PDF printer with no file: that prints nothing.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return saveAsPdf(report);
    }
    printer.setDocName(u"Quorbel progress report"_s);
    report.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        return {ReportOutcome::Kind::Failed,
                u"The printer %1 could not print the report."_s.arg(defaultPrinter.printerName())};
    }
    return {ReportOutcome::Kind::Printed, defaultPrinter.printerName()};
}

ReportOutcome SystemReportPrinter::saveAsPdf(QTextDocument& report)
{
    const QDir folder(documentsFolder_());
    if (!folder.mkpath(u"."_s)) {
        return {ReportOutcome::Kind::Failed,
                u"The folder %1 could not be made."_s.arg(QDir::toNativeSeparators(folder.path()))};
    }
    const std::filesystem::path temporary = temporaryNameIn(localPath(folder.absolutePath()), "report");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qtPath(temporary));
    printer.setDocName(u"Quorbel progress report"_s);
    report.print(&printer);
    if (printer.printerState() == QPrinter::Error || !isWholePdf(temporary)) {
        QFile::remove(qtPath(temporary));
        return {ReportOutcome::Kind::Failed,
                u"The report could not be written into %1."_s.arg(QDir::toNativeSeparators(folder.path()))};
    }
    const std::string date = today_().toStdString();
    const files::NewFile published = files::publishAsNewFile(
        temporary, [&date](int number) { return numberedFileName("Quorbel progress report", date, number, "pdf"); },
        mostReportsADay);
    if (published.path.empty()) {
        return {ReportOutcome::Kind::Failed,
                u"The report could not be saved in %1: %2."_s.arg(QDir::toNativeSeparators(folder.path()),
                                                                  QString::fromStdString(published.failure))};
    }
    return {ReportOutcome::Kind::SavedAsPdf, QDir::toNativeSeparators(qtPath(published.path))};
}

} // namespace quorbel::progress
