#pragma once

class QWidget;

namespace quorbel {

// Moves a window to the middle of its screen, measured by its outer size, frame included.
void centreOnScreen(QWidget& window);

} // namespace quorbel
