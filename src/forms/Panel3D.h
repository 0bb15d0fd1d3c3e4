#pragma once

#include "forms/ClickableControl.h"
#include "forms/ControlColours.h"

namespace quorbel {

// The 3-D panel: a raised rectangle filled with its background colour, showing one line of caption, centred,
// in its own font and text colour. It raises clicked() (see ClickableControl) and never takes the keyboard focus.
class Panel3D : public ClickableControl, public ControlColours {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QString caption() const override { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace quorbel
