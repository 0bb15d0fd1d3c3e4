#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quorbel::testing {

// Reads PDF files back with poppler's command-line tools (package poppler-utils).
class PdfReading {
public:
    static bool toolsInstalled()
    {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm", "pdfimages"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                return false;
            }
        }
        return true;
    }

    // The output of a tool, or a null string when it failed.
    static QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static int pageCount(const QString& pdf)
    {
        const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                               .match(run(QStringLiteral("pdfinfo"), {pdf}));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The page's text, its runs of blanks and line breaks as single blanks.
    static QString text(const QString& pdf)
    {
        return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    }

    // The text of one page (from 1), its runs of blanks and line breaks as single blanks.
    static QString pageText(const QString& pdf, int page)
    {
        const QString number = QString::number(page);
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
            .simplified();
    }

    // How many raster images the file holds (pdfimages lists them under two header lines).
    static int imageCount(const QString& pdf)
    {
        const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return static_cast<int>(lines.size()) - 2;
    }

    // The first page drawn at `dotsPerInch`.
    static QImage pageImage(const QString& pdf, int dotsPerInch)
    {
        QTemporaryDir folder;
        const QString prefix = folder.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".ppm"));
    }
};

// The smallest rectangle holding every pixel that is not white.
inline QRect markedBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 250 || colour.green() < 250 || colour.blue() < 250) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace quorbel::testing
