#pragma once

#include "forms/controls/ControlColours.h"

#include <QAbstractButton>

namespace quorbel {

// The 3-D check box: a sunken white square at the left holding a tick when checked, and the caption beside it
// in the box's text colour, on its background colour. A click or the space bar toggles it.
class CheckBox3D : public QAbstractButton, public ControlColours {
    Q_OBJECT

public:
    explicit CheckBox3D(QWidget* parent = nullptr);

    // Where the square sits, in the box's own coordinates.
    QRect squareRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorbel
