#pragma once

#include "forms/ClickGesture.h"

#include <QLabel>

namespace quorbel {

// The 3-D panel: a raised rectangle filled with its background colour, showing one line of caption, centred,
// in its own font and text colour. It raises clicked() when pressed and released with the left mouse button,
// and never takes the keyboard focus.
class Panel3D : public QLabel {
    Q_OBJECT

public:
    explicit Panel3D(QWidget* parent = nullptr);

    QColor textColour() const;
    void setTextColour(const QColor& colour);
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickGesture click_;
};

} // namespace quorbel
