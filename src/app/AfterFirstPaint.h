#pragma once

#include <functional>

class QWidget;

namespace quorbel {

// Runs `action` once, right after the window has first been painted on the screen (the event loop's next turn
// after its first expose), for work that should neither delay the window's appearance nor wait for the user.
void afterFirstPaint(QWidget& window, std::function<void()> action);

} // namespace quorbel
