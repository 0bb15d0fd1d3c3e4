/*
 * Builds a ClassicButton with highlight, shadow and pressed-shadow widths of 2.
 */
#include "forms/controls/PushButton3D.h"

namespace quorbel {

PushButton3D::PushButton3D(QWidget* parent) : ClassicButton({.highlight = 2, .shadow = 2, .pressedShadow = 2}, parent)
{
}

} // namespace quorbel
