#pragma once

#include <QAccessible>
#include <QWidget>

class QMouseEvent;

namespace quorbel {

// What the controls share that are not buttons but still raise clicks (panels, picture boxes). A click is as
// buttons know it: the left mouse button pressed on the control and released over it. A double-click is one click:
// the second press of the pair and its release are taken and do nothing. A screen reader sees the control in the
// role it is made with, named by its accessible name or, when it has none, by its caption.
class ClickableControl : public QWidget {
    Q_OBJECT

public:
    QAccessible::Role accessibleRole() const { return role_; }
    // What a screen reader reads for a control without an accessible name; none by default.
    virtual QString caption() const { return {}; }

Q_SIGNALS:
    void clicked();

protected:
    ClickableControl(QAccessible::Role role, QWidget* parent);

    // Tells a screen reader that the caption changed, for a control it names by its caption.
    void captionChanged();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Gesture { Idle, Pressed, DoubleClicked };

    QAccessible::Role role_;
    Gesture gesture_ = Gesture::Idle;
};

} // namespace quorbel
