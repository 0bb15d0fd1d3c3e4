#pragma once

#include "forms/controls/CaptionFit.h"
#include "forms/controls/ClickableControl.h"
#include "forms/controls/ControlColours.h"

namespace quorbel {

// The 3-D panel: a raised rectangle filled with its background colour, showing its caption centred, in its own font
// and text colour; a caption too wide for the panel is shown as fitCaption() lays it out, stepped down, on two lines
// or shortened, never cut off at its edges. It raises clicked() (see ClickableControl) and never takes the keyboard
// focus.
class Panel3D : public ClickableControl, public ControlColours {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QString caption() const override { return text_; }

    // The caption as it is drawn: its font and lines.
    const FittedCaption& shownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea() const;

    QString text_;
    mutable FittedCaptionCache fit_;
};

} // namespace quorbel
