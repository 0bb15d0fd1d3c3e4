#include "results/CertificatePage.h"

#include "printing/PdfDrawing.h"
#include "results/logic/PagePlacement.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QWidget>

namespace quorbel {

using namespace Qt::StringLiterals;

QString certificateTitle()
{
    //: The certificate's title in its PDF file and in the printer's queue.
    return QCoreApplication::translate("Certificate", "Quorbel certificate");
}

namespace {

constexpr int pageDotsPerInch = 1200;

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

QByteArray certificatePdf(const FormDrawing& drawing, const QString& title, const std::optional<Paper>& paper)
{
    if (drawing.size.isEmpty()) {
        return {};
    }
    const QPageLayout::Orientation orientation =
        drawing.size.width() > drawing.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return drawnPdf({title, u"Quorbel"_s, pageDotsPerInch, orientation, paper},
                    [&drawing](QPdfWriter& writer) { return drawPage(writer, drawing); });
}

} // namespace quorbel
