#pragma once

#include "forms/controls/BackgroundColour.h"
#include "forms/drawing/DrawingLayer.h"

#include <QWidget>

namespace quorbel {

// The inside of a window, where its controls lie: filled with the window's background colour, with a drawing
// surface over the background and beneath the controls.
class ClientArea : public QWidget, public BackgroundColour {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // See DrawingLayer::surface(); call update() after drawing.
    QImage& drawingSurface() { return drawing_.surface(*this); }
    void clearDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingLayer drawing_;
};

} // namespace quorbel
