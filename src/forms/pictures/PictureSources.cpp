#include "forms/pictures/PictureSources.h"

#include <QImageReader>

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
    // Through Qt's SVG image plugin, which draws with Qt's SVG renderer into a transparent image of the size asked
    // for: the plugin, and the SVG library under it, are loaded only when a picture is drawn here, not at each
    // start of the program, which finds its pictures ready drawn.
    QImageReader reader(svgPath(id), "svg");
    reader.setScaledSize(devicePixels);
    QImage image = reader.read();
    if (image.isNull()) {
        // No SVG plugin: the picture's place stays empty rather than the window's layout changing.
        image = QImage(devicePixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize devicePixelsAt(PictureId id, qreal devicePixelRatio)
{
    const QSize size = designedSize(id);
    return {static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
            static_cast<int>(std::ceil(size.height() * devicePixelRatio))};
}

std::vector<PrerenderedSize> prerenderedSizes(PictureId id)
{
    std::vector<PrerenderedSize> sizes{{devicePixelsAt(id, 1.0), Packing::Unpacked},
                                       {devicePixelsAt(id, 2.0), Packing::Packed}};
    if (isWindowIcon(id)) {
        for (const int side : iconSides) {
            const QSize square(side, side);
            const auto same = [square](const PrerenderedSize& size) { return size.devicePixels == square; };
            if (const auto found = std::find_if(sizes.begin(), sizes.end(), same); found != sizes.end()) {
                // An icon is shown at pixel ratio 1.
                found->packing = Packing::Unpacked;
            } else {
                sizes.push_back({square, Packing::Unpacked});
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
