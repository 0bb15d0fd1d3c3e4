#include "results/CertificatePage.h"

#include "results/logic/PagePlacement.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace quorbel {

using namespace Qt::StringLiterals;

const QString certificateTitle = u"Quorbel certificate"_s;

namespace {

constexpr int pageDotsPerInch = 1200;

double millimetres(int hundredths)
{
    return hundredths / 100.0;
}

// The printer's paper turned to `orientation`. A printer may turn a landscape page either way round, so each side
// gets the larger margin of its pair: the form is then centred on the sheet whichever way it comes out.
QPageLayout layoutOn(const Paper& paper, QPageLayout::Orientation orientation)
{
    const QPageSize size(QSizeF(millimetres(paper.width), millimetres(paper.length)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const double across = millimetres(std::max(paper.left, paper.right));
    const double down = millimetres(std::max(paper.top, paper.bottom));
    const QMarginsF margins = orientation == QPageLayout::Portrait ? QMarginsF(across, down, across, down)
                                                                   : QMarginsF(down, across, down, across);
    return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

bool drawPage(QPdfWriter& writer, const FormDrawing& drawing)
{
    QPicture picture;
    picture.setData(drawing.commands.constData(), static_cast<uint>(drawing.commands.size()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const PagePlacement place =
        fitCentred(drawing.size.width(), drawing.size.height(), writer.width(), writer.height());
    painter.translate(place.left, place.top);
    // A picture played on a device enlarges itself from its own resolution to the device's: undo that, so the
    // window's pixels are scaled by the placement alone.
    painter.scale(place.scale * drawing.dotsPerInchX / writer.logicalDpiX(),
                  place.scale * drawing.dotsPerInchY / writer.logicalDpiY());
    painter.drawPicture(QPointF(0, 0), picture);
    return painter.end();
}

} // namespace

FormDrawing recordDrawing(QWidget& form)
{
    QPicture picture;
    QPainter recorder(&picture);
    form.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    return {QByteArray(picture.data(), picture.size()), form.size(), picture.logicalDpiX(), picture.logicalDpiY()};
}

QByteArray certificatePdf(const FormDrawing& drawing, const std::optional<Paper>& paper)
{
    if (drawing.size.isEmpty()) {
        return {};
    }
    QByteArray pdf;
    QBuffer output(&pdf);
    output.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&output);
        writer.setTitle(certificateTitle);
        writer.setCreator(u"Quorbel"_s);
        writer.setResolution(pageDotsPerInch);
        const QPageLayout::Orientation orientation =
            drawing.size.width() > drawing.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (paper && paper->width > 0 && paper->length > 0) {
            writer.setPageLayout(layoutOn(*paper, orientation));
        } else {
            writer.setPageOrientation(orientation);
        }
        if (!drawPage(writer, drawing)) {
            return {};
        }
    }
    // A whole PDF file begins with its header and ends with its trailer.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) {
        return {};
    }
    return pdf;
}

} // namespace quorbel
