#pragma once

#include <QLabel>

namespace quorbel {

// Static text on a rectangle filled with the label's background colour. Text starts at the top left and wraps
// at word boundaries onto further lines inside the rectangle; what does not fit is cut off at the bottom.
// A label never takes the keyboard focus.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    QColor textColour() const { return textColour_; }
    void setTextColour(const QColor& colour);
    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColour_;
    QColor backgroundColour_;
};

} // namespace quorbel
