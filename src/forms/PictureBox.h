#pragma once

#include "forms/ClickGesture.h"
#include "forms/DrawingLayer.h"
#include "forms/Picture.h"

#include <QWidget>

namespace quorbel {

// The picture box: a rectangle filled with its background colour, holding a picture drawn unscaled at its top
// left, and a drawing surface above the picture. It raises clicked() on a left click (once for a double-click) and
// can take the keyboard focus, which it does not mark.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);

    // See DrawingLayer::surface(); call update() after drawing.
    QImage& drawingSurface() { return drawing_.surface(*this); }
    void clearDrawing();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    QColor backgroundColour_;
    DrawingLayer drawing_;
    ClickGesture click_;
};

} // namespace quorbel
