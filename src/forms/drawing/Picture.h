#pragma once

#include "forms/pictures/PictureId.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace quorbel {

// One of the program's pictures, or none. It is shown unscaled: size() is its size in device-independent pixels,
// and it is drawn afresh for the device pixel ratio of the screen it is shown on, so it stays sharp on high-DPI
// screens. At the ratios 1 and 2 it comes ready drawn by the build; at others it is drawn from its SVG file.
class Picture {
public:
    Picture() = default;
    explicit Picture(PictureId id) : id_(id) {}

    bool isNull() const { return !id_.has_value(); }
    std::optional<PictureId> id() const { return id_; }
    QSize size() const;

    // The picture as size() × devicePixelRatio device pixels, with that ratio set; a null pixmap for none.
    QPixmap pixmap(qreal devicePixelRatio) const;

    static QString resourcePath(PictureId id);
    static QSize designedSize(PictureId id);
    // A window icon: the picture at the usual icon sizes.
    static QIcon icon(PictureId id);
    // The picture as the build drew it to fill the given device pixels, if it did.
    static std::optional<QImage> prerendered(PictureId id, QSize devicePixels);

    friend bool operator==(const Picture& a, const Picture& b) { return a.id_ == b.id_; }

private:
    std::optional<PictureId> id_;
    mutable QPixmap rendered_;
};

} // namespace quorbel
