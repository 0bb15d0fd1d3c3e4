#pragma once

#include <array>

namespace quorbel {

// The pictures the windows hold, each drawn from an SVG file built into the program.
enum class PictureId { Title, ProgramIcon, PaletteIcon, FaceStraight, FaceSmile, Speaker, Ear };

inline constexpr std::array allPictureIds{PictureId::Title,        PictureId::ProgramIcon, PictureId::PaletteIcon,
                                          PictureId::FaceStraight, PictureId::FaceSmile,   PictureId::Speaker,
                                          PictureId::Ear};

} // namespace quorbel
