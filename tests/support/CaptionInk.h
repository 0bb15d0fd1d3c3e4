#pragma once

#include "forms/controls/CaptionFit.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorbel::testing {

// The box of the pixels of `image` inside `area` that differ clearly from `background`: a caption's ink.
inline QRect inkBox(const QImage& image, const QRect& area, const QColor& background)
{
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            const int difference =
                std::max({std::abs(seen.red() - background.red()), std::abs(seen.green() - background.green()),
                          std::abs(seen.blue() - background.blue())});
            if (difference > 64) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Why the caption, drawn centred in `area` (in the image's pixels, `scale` of them to a pixel of the control), is
// not seen whole in `image`; empty when it is. Whole means: its ink is there, stays clear of the area's left and right
// edges, where a caption too wide is cut off, and is as wide as the widest line's ink, so that no part of it is left
// out (a caption cut between two words would stay clear of the edges too).
inline QString captionCutReason(const QImage& image, const QRectF& area, const QColor& background,
                                const FittedCaption& caption, double scale)
{
    const QRect box = inkBox(image, area.toAlignedRect(), background);
    qreal widest = 0;
    for (const QString& line : caption.lines) {
        // Blanks at either end have no ink (the bounding box of a text counts a part of a trailing blank's advance).
        widest = std::max(widest, QFontMetricsF(caption.font).boundingRect(line.trimmed()).width());
    }
    if (widest == 0) {
        return box.isEmpty() ? QString() : QStringLiteral("ink where no caption is");
    }
    const QString seen = QStringLiteral("ink %1..%2 in %3..%4, %5 wide where %6 is expected")
                             .arg(box.left())
                             .arg(box.right())
                             .arg(area.left())
                             .arg(area.right())
                             .arg(box.width())
                             .arg(widest * scale);
    if (box.isEmpty()) {
        return QStringLiteral("no ink");
    }
    const double clear = scale / 2;
    if (box.left() < area.left() + clear || box.right() + 1 > area.right() - clear) {
        return QStringLiteral("touches an edge: ") + seen;
    }
    if (std::abs(box.width() - widest * scale) > 2 * scale + 2) {
        return QStringLiteral("not as wide as drawn whole: ") + seen;
    }
    return {};
}

// Where the ink of `text` lies when it is drawn as a label draws it (from the top left, wrapped at its words in the
// label's width and the one pixel of slack a label wraps in) in `font`, at `ratio` image pixels to a pixel, without
// being clipped: in image pixels, from the label's top left. Empty for a text without ink.
inline QRect labelTextInk(const QString& text, const QFont& font, int width, qreal ratio)
{
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    // Room for all of it: a word wider than the label stays on its line and runs past its edge.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width + 1, 1 << 20), flags, text);
    const int height = needed.height();
    const int pageWidth = std::max(width, needed.width()) + 2 * margin;
    QImage page((QSizeF(pageWidth, height + 2 * margin) * ratio).toSize(), QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, margin, width + 1, height), flags | Qt::TextDontClip, text);
    painter.end();
    const int offset = qRound(margin * ratio);
    return inkBox(page, page.rect(), Qt::white).translated(-offset, -offset);
}

// Whether the text drawn in `font` in a label of `size` shows whole: none of its ink beyond the label's edges, where
// the label cuts it off.
inline bool labelTextFits(const QString& text, const QFont& font, QSize size, qreal ratio)
{
    const QRect ink = labelTextInk(text, font, size.width(), ratio);
    return ink.isEmpty() || QRect(QPoint(0, 0), (QSizeF(size) * ratio).toSize()).contains(ink);
}

} // namespace quorbel::testing
