#pragma once

#include "forms/DrawingLayer.h"

#include <QWidget>

namespace quorbel {

// The inside of a window, where its controls lie: filled with the window's background colour, with a drawing
// surface over the background and beneath the controls.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);

    // See DrawingLayer::surface(); call update() after drawing.
    QImage& drawingSurface() { return drawing_.surface(*this); }
    void clearDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backgroundColour_{Qt::white};
    DrawingLayer drawing_;
};

} // namespace quorbel
