#include "forms/windows/Backdrop.h"

#include "design/SystemColours.h"

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

const WindowDesign design{
    .name = u"startfor"_s,
    .caption = {},
    .outerSize = {6720, 6030},
    .position = {1095, 1515},
    // Without a caption bar the frame is all that lies outside.
    .clientSize = {6705, 6015},
    .background = systemColour::windowBackground,
    .font = std::nullopt,
    .icon = std::nullopt,
    .frame = WindowFrame::Bare,
};

} // namespace

Backdrop::Backdrop(QWidget* parent) : FormWindow(design, parent)
{
}

} // namespace quorbel
