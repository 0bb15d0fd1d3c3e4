#pragma once

#include <QProxyStyle>

namespace quorbel {

// The application's style for a menu bar, with one thing added: the title that has the keyboard focus (after Alt,
// or moved to with the arrow keys) is drawn highlighted, as an open one is, so the user sees which title Return
// chooses. Some styles (Fusion among them) draw a title highlighted only while its drop-down is open, which leaves
// a title without one, such as "Continue", chosen blind.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // A style of the application's kind, owned by `owner`.
    explicit MenuBarStyle(QObject* owner);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace quorbel
