/*
 * Keeps one image in step with a widget, replacing it when the size or pixel ratio changes and
 * carrying the old figures over.
 */
#include "forms/drawing/DrawingLayer.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace quorbel {

QImage& DrawingLayer::surface(const QWidget& owner)
{
    const qreal ratio = owner.devicePixelRatioF();
    // Rounded up so that a partly covered pixel has room: 101 pixels at ratio 1.25 give 126.25,
    // hence 127.
    const QSize devicePixels(static_cast<int>(std::ceil(owner.width() * ratio)),
                             static_cast<int>(std::ceil(owner.height() * ratio)));
    if (image_.size() != devicePixels || image_.devicePixelRatio() != ratio) {
        QImage fresh(devicePixels, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent);
        // Set before the copy, so that old figures keep their logical place and size when the
        // ratio changes.
        fresh.setDevicePixelRatio(ratio);
        if (!image_.isNull()) {
            QPainter copy(&fresh);
            copy.drawImage(QPoint(0, 0), image_);
        }
        image_ = std::move(fresh);
    }
    return image_;
}

void DrawingLayer::clear()
{
    image_ = QImage();
}

void DrawingLayer::paint(QPainter& painter) const
{
    if (!image_.isNull()) {
        painter.drawImage(QPoint(0, 0), image_);
    }
}

} // namespace quorbel
