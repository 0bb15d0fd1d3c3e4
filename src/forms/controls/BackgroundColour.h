#pragma once

#include "design/Rgb.h"

#include <QColor>

class QWidget;

namespace quorbel {

// The colour a widget fills its rectangle with, for the control kinds to inherit beside their Qt base class.
// Setting it repaints the widget.
class BackgroundColour {
public:
    QColor backgroundColour() const { return background_; }
    void setBackgroundColour(const QColor& colour);

protected:
    // `owner` is the widget that inherits this; it is only repainted, never read, so it need not be fully made yet.
    BackgroundColour(QWidget& owner, Rgb initial);
    ~BackgroundColour() = default;

    void repaintOwner();

private:
    QWidget& owner_;
    QColor background_;
};

} // namespace quorbel
