#pragma once

#include "forms/ClickGesture.h"

#include <QLabel>

namespace quorbel {

// The 3-D panel: a raised rectangle filled with its background colour, showing one line of caption, centred,
// in its own font and text colour. It raises clicked() when pressed and released with the left mouse button (once
// for a double-click), and never takes the keyboard focus.
class Panel3D : public QLabel {
    Q_OBJECT

public:
    explicit Panel3D(QWidget* parent = nullptr);

    QColor textColour() const { return textColour_; }
    void setTextColour(const QColor& colour);
    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor textColour_;
    QColor backgroundColour_;
    ClickGesture click_;
};

} // namespace quorbel
