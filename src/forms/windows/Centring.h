#pragma once

class QWidget;

namespace quorbel {

// Moves a window to the middle of its screen by its outer size, frame included:
// left = (screen width - outer width) / 2, top = (screen height - outer height) / 2.
//
// A window manager frames a window only once it is on the screen, so until then the outer size is not known.
// A window that is not yet on the screen is therefore centred now by what is known and once more when it first
// appears, by its real frame. After that it stays wherever the user moves it.
void centreOnScreen(QWidget& window);

} // namespace quorbel
