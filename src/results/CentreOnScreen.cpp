/*
 * Adds the screen's own origin to half the leftover space, so a window on a second screen stays
 * there.
 */
#include "results/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

namespace quorbel {

void centreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2);
}

} // namespace quorbel
