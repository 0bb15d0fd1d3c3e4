#pragma once

#include <QAbstractButton>

namespace quorbel {

// The 3-D check box: a sunken white square at the left holding a tick when checked, and the caption beside it
// in the box's text colour, on its background colour. A click or the space bar toggles it.
class CheckBox3D : public QAbstractButton {
    Q_OBJECT

public:
    explicit CheckBox3D(QWidget* parent = nullptr);

    QColor textColour() const { return textColour_; }
    void setTextColour(const QColor& colour);
    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);

    // Where the square sits, in the box's own coordinates.
    QRect squareRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColour_;
    QColor backgroundColour_;
};

} // namespace quorbel
