#pragma once

#include "forms/pictures/PictureId.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace quorbel::pictures {

// Each picture is an SVG file built in as a resource. Drawing one takes the first paint of the start form several
// times what the rest of it takes, so the build draws each once at the sizes the windows show it on screens of
// pixel ratio 1 and 2 (prerenderedSizes), with the same renderer (renderSvg), and builds those images in beside the
// SVG files; other ratios draw from the SVG.

// The resource path of the picture's SVG file.
QString svgPath(PictureId id);
// Its size in device-independent pixels, as the windows show it.
QSize designedSize(PictureId id);
// The sides, in pixels, of the square images a window icon is made of.
inline constexpr std::array iconSides{16, 24, 32, 48, 64};

// The picture drawn from its SVG file to fill the given device pixels, on a transparent background.
QImage renderSvg(PictureId id, QSize devicePixels);
// The device pixels a picture covers at a pixel ratio: its designed size times the ratio, rounded up.
QSize devicePixelsAt(PictureId id, qreal devicePixelRatio);

// How the build keeps a prerendered image in the program: unpacked for the sizes shown at pixel ratio 1, which
// most screens have, so that the picture is drawn straight from the program's file, neither unpacked nor copied;
// packed for those of ratio 2, four times as large.
enum class Packing { Unpacked, Packed };

struct PrerenderedSize {
    QSize devicePixels;
    Packing packing = Packing::Unpacked;
};

// The sizes that the build draws the picture at: its designed size at pixel ratios 1 and 2, and, for a window
// icon, the icon sides (shown at ratio 1).
std::vector<PrerenderedSize> prerenderedSizes(PictureId id);
// A prerendered image is held as its pixels in this format, line after line, without padding, under this name.
inline constexpr QImage::Format prerenderedFormat = QImage::Format_ARGB32_Premultiplied;
QString prerenderedName(PictureId id, QSize devicePixels);

} // namespace quorbel::pictures
