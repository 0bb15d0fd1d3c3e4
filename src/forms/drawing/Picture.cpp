#include "forms/drawing/Picture.h"

#include "forms/pictures/PictureSources.h"

#include <QByteArray>
#include <QResource>

#include <utility>

// Outside the namespace: the macro declares the resource's own function in the namespace it stands in.
static void registerPrerenderedPictures()
{
    Q_INIT_RESOURCE(prerendered_unpacked);
    Q_INIT_RESOURCE(prerendered_packed);
}

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

void releasePixels(void* pixels)
{
    delete static_cast<QByteArray*>(pixels);
}

// The picture's pixels: ready drawn when the build drew it at this size, else drawn now from its SVG file.
QImage imageOf(PictureId id, QSize devicePixels)
{
    std::optional<QImage> image = Picture::prerendered(id, devicePixels);
    return image ? *std::move(image) : pictures::renderSvg(id, devicePixels);
}

QPixmap pixmapOf(PictureId id, QSize devicePixels, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(imageOf(id, devicePixels));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QString Picture::resourcePath(PictureId id)
{
    return pictures::svgPath(id);
}

QSize Picture::designedSize(PictureId id)
{
    return pictures::designedSize(id);
}

std::optional<QImage> Picture::prerendered(PictureId id, QSize devicePixels)
{
    static const bool registered = (registerPrerenderedPictures(), true);
    static_cast<void>(registered);
    const QResource resource(u":/prerendered/"_s + pictures::prerenderedName(id, devicePixels));
    const qsizetype lineBytes = qsizetype{devicePixels.width()} * 4;
    const qsizetype imageBytes = lineBytes * devicePixels.height();
    if (!resource.isValid() || resource.uncompressedSize() != imageBytes) {
        return std::nullopt;
    }
    // Kept unpacked, the pixels are drawn where they lie in the program's file (the image only reads them), if their
    // address suits 32-bit pixels.
    if (resource.compressionAlgorithm() == QResource::NoCompression &&
        reinterpret_cast<quintptr>(resource.data()) % alignof(quint32) == 0) {
        return QImage(resource.data(), devicePixels.width(), devicePixels.height(), lineBytes,
                      pictures::prerenderedFormat);
    }
    // Otherwise the image keeps the unpacked pixels, without a further copy, and lets them go with its last copy.
    auto* pixels = new QByteArray(resource.uncompressedData());
    return QImage(reinterpret_cast<uchar*>(pixels->data()), devicePixels.width(), devicePixels.height(), lineBytes,
                  pictures::prerenderedFormat, &releasePixels, pixels);
}

QIcon Picture::icon(PictureId id)
{
    QIcon icon;
    for (const int side : pictures::iconSides) {
        icon.addPixmap(pixmapOf(id, {side, side}, 1.0));
    }
    return icon;
}

QSize Picture::size() const
{
    // With no picture this is Qt's invalid size, -1 by -1, not 0 by 0.
    return id_ ? designedSize(*id_) : QSize();
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    if (!id_) {
        return {};
    }
    if (rendered_.isNull() || rendered_.devicePixelRatio() != devicePixelRatio) {
        rendered_ = pixmapOf(*id_, pictures::devicePixelsAt(*id_, devicePixelRatio), devicePixelRatio);
    }
    return rendered_;
}

} // namespace quorbel
