#pragma once

#include "forms/ControlColours.h"

#include <QAbstractButton>

namespace quorbel {

// Widths of a button's lit and shaded edges, in pixels, raised and pressed.
struct ButtonBevel {
    int highlight = 1;
    int shadow = 2;
    int pressedShadow = 1;
};

// A push button drawn in the classic way: a black frame with rounded corners, a face in the button's
// background colour lit from the top left, the caption centred in its own font and text colour, a dotted
// focus marker around the caption, and while held down a shaded top-left edge with the caption moved one pixel
// down and to the right. Raises clicked() like any button, from the mouse or the space bar, and also from Return or
// Enter while it has the focus.
class ClassicButton : public QAbstractButton, public ControlColours {
    Q_OBJECT

public:
    ClassicButton(ButtonBevel bevel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ButtonBevel bevel_;
};

} // namespace quorbel
