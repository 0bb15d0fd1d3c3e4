#pragma once

#include "forms/ControlColours.h"

#include <QLabel>

namespace quorbel {

// Static text on a rectangle filled with the label's background colour. Text starts at the top left and wraps
// at word boundaries onto further lines inside the rectangle; what does not fit is cut off at the bottom.
// A label never takes the keyboard focus.
class Label : public QLabel, public ControlColours {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorbel
