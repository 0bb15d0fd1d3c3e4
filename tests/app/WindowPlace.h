#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace quorbel::testing {

// Where a window's frame stands when the window is centred on its screen by its outer size. A shown window moves
// when the window system has moved it: compare with QTRY_COMPARE.
inline QPoint centredFramePosition(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

} // namespace quorbel::testing
