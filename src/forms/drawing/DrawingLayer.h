#pragma once

#include <QImage>

class QPainter;
class QWidget;

namespace quorbel {

// A transparent image the size of a widget on which other code draws figures; the widget shows it over its
// background and beneath its own content and children. Drawing goes straight into the image, with no repaint per
// figure; whoever draws calls update() on the widget when done.
class DrawingLayer {
public:
    // The image for the owner's present size and device pixel ratio, made when first needed. Paint on it in the
    // owner's device-independent pixels.
    QImage& surface(const QWidget& owner);
    void clear();
    void paint(QPainter& painter) const;
    bool isEmpty() const { return image_.isNull(); }

private:
    QImage image_;
};

} // namespace quorbel
