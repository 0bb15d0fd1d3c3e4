/*
 * Fixes the bevel widths of a ClassicButton, which does the rest.
 */
#include "forms/controls/PushButton.h"

namespace quorbel {

PushButton::PushButton(QWidget* parent) : ClassicButton({.highlight = 1, .shadow = 2, .pressedShadow = 1}, parent)
{
}

} // namespace quorbel
