#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace quorbel {

// The pictures the windows hold, each drawn as an SVG file built into the program.
enum class PictureId { Title, ProgramIcon, PaletteIcon, FaceStraight, FaceSmile, Speaker, Ear };

inline constexpr std::array allPictureIds{PictureId::Title,        PictureId::ProgramIcon, PictureId::PaletteIcon,
                                          PictureId::FaceStraight, PictureId::FaceSmile,   PictureId::Speaker,
                                          PictureId::Ear};

// One of the program's pictures, or none. It is shown unscaled: size() is its size in device-independent pixels,
// and it is rendered afresh for the device pixel ratio of the screen it is shown on, so it stays sharp on
// high-DPI screens.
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
    // A window icon: the picture rendered at the usual icon sizes.
    static QIcon icon(PictureId id);

    friend bool operator==(const Picture& a, const Picture& b) { return a.id_ == b.id_; }

private:
    std::optional<PictureId> id_;
    mutable QPixmap rendered_;
};

} // namespace quorbel
