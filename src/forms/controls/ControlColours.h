#pragma once

#include "forms/controls/BackgroundColour.h"

namespace quorbel {

// A control's text colour and background colour, for the control kinds with a caption to inherit beside their Qt
// base class. Setting either repaints the control.
class ControlColours : public BackgroundColour {
public:
    QColor textColour() const { return text_; }
    void setTextColour(const QColor& colour);

protected:
    ControlColours(QWidget& owner, Rgb text, Rgb background);
    ~ControlColours() = default;

private:
    QColor text_;
};

} // namespace quorbel
