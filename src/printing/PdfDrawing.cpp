/*
 * Turns a set of page wishes into a QPdfWriter, lets the caller draw on it in memory, and hands
 * back the bytes only if the drawing succeeded and the finished document passes isWholePdf. Both
 * kinds of failure come out as an empty array.
 */
#include "printing/PdfDrawing.h"

#include "printing/logic/WholePdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QSizeF>

#include <algorithm>
#include <string_view>

namespace quorbel {
namespace {

double millimetres(int hundredths)
{
    return hundredths / 100.0;
}

QPageLayout layoutOn(const Paper& paper, QPageLayout::Orientation orientation)
{
    const QPageSize size(QSizeF(millimetres(paper.width), millimetres(paper.length)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const double across = millimetres(std::max(paper.left, paper.right));
    const double down = millimetres(std::max(paper.top, paper.bottom));
    // The margins belong to the page as turned, so in landscape the pairs swap places. With left
    // 300 and right 500, `across` is 5 mm: it goes to both sides in portrait, to top and bottom in
    // landscape.
    const QMarginsF margins = orientation == QPageLayout::Portrait ? QMarginsF(across, down, across, down)
                                                                   : QMarginsF(down, across, down, across);
    return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

} // namespace

QByteArray drawnPdf(const PdfPages& pages, const std::function<bool(QPdfWriter& writer)>& draw)
{
    QByteArray pdf;
    QBuffer output(&pdf);
    output.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own, so it is gone before the bytes are checked.
        QPdfWriter writer(&output);
        writer.setTitle(pages.title);
        writer.setCreator(pages.creator);
        writer.setResolution(pages.dotsPerInch);
        if (pages.paper && pages.paper->width > 0 && pages.paper->length > 0) {
            writer.setPageLayout(layoutOn(*pages.paper, pages.orientation));
        } else {
            writer.setPageOrientation(pages.orientation);
        }
        if (!draw(writer)) {
            return {};
        }
    }
    if (!isWholePdf(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        return {};
    }
    return pdf;
}

} // namespace quorbel
