#pragma once

#include "forms/controls/BackgroundColour.h"
#include "forms/controls/ClickableControl.h"
#include "forms/drawing/DrawingLayer.h"
#include "forms/drawing/Picture.h"

namespace quorbel {

// The picture box: a rectangle filled with its background colour, holding a picture drawn unscaled at its top
// left, and a drawing surface above the picture. It raises clicked() (see ClickableControl) and can take the
// keyboard focus, which it marks with a checkered band along the edge of the part of it that its window shows.
class PictureBox : public ClickableControl, public BackgroundColour {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // See DrawingLayer::surface(); call update() after drawing.
    QImage& drawingSurface() { return drawing_.surface(*this); }
    void clearDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the box inside its parent.
    QRect shownRect() const;

    Picture picture_;
    DrawingLayer drawing_;
};

} // namespace quorbel
