#pragma once

#include "forms/controls/CaptionFit.h"
#include "forms/controls/ControlColours.h"

#include <QAbstractButton>

namespace quorbel {

// Widths of a button's lit and shaded edges, in pixels, raised and pressed.
struct ButtonBevel {
    int highlight = 1;
    int shadow = 2;
    int pressedShadow = 1;
};

// A push button drawn in the classic way: a black frame with rounded corners, a face in the button's
// background colour lit from the top left, the caption centred in its own font and text colour (a caption too wide
// for the button laid out as fitCaption() says, never cut off at its edges), a dotted focus marker around the caption,
// and while held down a shaded top-left edge with the caption moved one pixel down and to the right. Raises clicked()
// like any button, from the mouse or the space bar, and also from Return or Enter while it has the focus.
class ClassicButton : public QAbstractButton, public ControlColours {
    Q_OBJECT

public:
    ClassicButton(ButtonBevel bevel, QWidget* parent);

    // The caption as it is drawn: its font and lines.
    const FittedCaption& shownCaption() const;

    // A button that only shows a caption (a banner, a counter), whose clicks nobody takes: a screen reader sees it as
    // static text with nothing to press. It still takes the focus in its tab place. Set it before the window is
    // shown, as a screen reader keeps the role it has read.
    bool isDisplayOnly() const { return displayOnly_; }
    void setDisplayOnly(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the caption lies while the button is up, inside its frame and bevel.
    QRect raisedCaptionArea() const;

    ButtonBevel bevel_;
    bool displayOnly_ = false;
    mutable FittedCaptionCache fit_;
};

} // namespace quorbel
