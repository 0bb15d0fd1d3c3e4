#include "forms/pictures/PictureSources.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

// Outside the namespace: the macro declares the resource's own function in the namespace it stands in.
static void registerSvgResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace quorbel::pictures {

using namespace Qt::StringLiterals;

namespace {

QString baseName(PictureId id)
{
    switch (id) {
    case PictureId::Title:
        return u"title"_s;
    case PictureId::ProgramIcon:
        return u"program-icon"_s;
    case PictureId::PaletteIcon:
        return u"palette-icon"_s;
    case PictureId::FaceStraight:
        return u"face-straight"_s;
    case PictureId::FaceSmile:
        return u"face-smile"_s;
    case PictureId::Speaker:
        return u"speaker"_s;
    case PictureId::Ear:
        return u"ear"_s;
    }
    return {};
}

// The pictures that are window icons besides (the program's, and the About box's).
bool isWindowIcon(PictureId id)
{
    return id == PictureId::ProgramIcon || id == PictureId::PaletteIcon;
}

} // namespace

QString svgPath(PictureId id)
{
    static const bool registered = (registerSvgResources(), true);
    static_cast<void>(registered);
    return u":/pictures/"_s + baseName(id) + u".svg"_s;
}

QSize designedSize(PictureId id)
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

QImage renderSvg(PictureId id, QSize devicePixels)
{
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgPath(id));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    painter.end();
    return image;
}

QSize devicePixelsAt(PictureId id, qreal devicePixelRatio)
{
    const QSize size = designedSize(id);
    return {static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
            static_cast<int>(std::ceil(size.height() * devicePixelRatio))};
}

std::vector<QSize> prerenderedSizes(PictureId id)
{
    std::vector<QSize> sizes{devicePixelsAt(id, 1.0), devicePixelsAt(id, 2.0)};
    if (isWindowIcon(id)) {
        for (const int side : iconSides) {
            const QSize square(side, side);
            if (std::find(sizes.begin(), sizes.end(), square) == sizes.end()) {
                sizes.push_back(square);
            }
        }
    }
    return sizes;
}

QString prerenderedName(PictureId id, QSize devicePixels)
{
    return u"%1-%2x%3.pixels"_s.arg(baseName(id)).arg(devicePixels.width()).arg(devicePixels.height());
}

} // namespace quorbel::pictures
