#pragma once

#include <QWidget>

namespace quorbel {

// The line control: a straight line between two points of its parent, one pixel wide, in the window text
// colour. It takes no mouse clicks and no focus; a screen reader sees it as a separator.
class Line : public QWidget {
    Q_OBJECT

public:
    explicit Line(QWidget* parent = nullptr);

    // The end points in the parent's coordinates. The widget covers the rectangle spanned by them.
    void setPoints(QPoint from, QPoint to);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

} // namespace quorbel
