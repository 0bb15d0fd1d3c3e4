/*
 * Turns the built-in SVG files into pixmaps and icons. Every rendering goes through render(),
 * which asks resourcePath() for the file and so also makes sure that the resources are registered.
 * A Picture keeps only its latest rendering, and makes another when asked for a different device
 * pixel ratio.
 */
#include "forms/drawing/Picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

// Outside the namespace: the macro declares the resource's own function in the namespace it stands in.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

QPixmap render(PictureId id, QSize logicalSize, qreal devicePixelRatio)
{
    // Rounded up to whole device pixels: 24 by 22 at ratio 1.25 is 30 by 27.5, so the image is 30
    // by 28.
    const QSize devicePixels(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                             static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(Picture::resourcePath(id));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    // The painter must let go of the image before its data is moved into the pixmap.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Set only now, because the drawing above fills the image in raw device pixels; the ratio then
    // brings the pixmap back to its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QString Picture::resourcePath(PictureId id)
{
    // A function-local static, so the registration runs once, at the first request for a path and
    // before any path is returned.
    static const bool registered = (registerPictureResources(), true);
    static_cast<void>(registered);
    switch (id) {
    case PictureId::Title:
        return u":/pictures/title.svg"_s;
    case PictureId::ProgramIcon:
        return u":/pictures/program-icon.svg"_s;
    case PictureId::PaletteIcon:
        return u":/pictures/palette-icon.svg"_s;
    case PictureId::FaceStraight:
        return u":/pictures/face-straight.svg"_s;
    case PictureId::FaceSmile:
        return u":/pictures/face-smile.svg"_s;
    case PictureId::Speaker:
        return u":/pictures/speaker.svg"_s;
    case PictureId::Ear:
        return u":/pictures/ear.svg"_s;
    }
    return {};
}

QSize Picture::designedSize(PictureId id)
{
    switch (id) {
    case PictureId::Title:
        return {646, 381};
    case PictureId::Speaker:
        return {24, 22};
    case PictureId::ProgramIcon:
    case PictureId::PaletteIcon:
    case PictureId::FaceStraight:
    case PictureId::FaceSmile:
    case PictureId::Ear:
        return {32, 32};
    }
    return {};
}

QIcon Picture::icon(PictureId id)
{
    QIcon icon;
    // Each size is rendered from the SVG itself, so small icons are not scaled-down copies of a
    // large one.
    for (const int side : {16, 24, 32, 48, 64}) {
        icon.addPixmap(render(id, {side, side}, 1.0));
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
        rendered_ = render(*id_, designedSize(*id_), devicePixelRatio);
    }
    return rendered_;
}

} // namespace quorbel
