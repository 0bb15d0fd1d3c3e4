#pragma once

#include "forms/controls/ControlColours.h"

#include <QFont>
#include <QLabel>

namespace quorbel {

// Static text on a rectangle filled with the label's background colour. Text starts at the top left and wraps
// at word boundaries onto further lines inside the rectangle; what does not fit is cut off at the bottom, unless
// the label shrinks its text to fit. A label never takes the keyboard focus.
class Label : public QLabel, public ControlColours {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    // While on, a text that does not fit the rectangle whole at the label's font is drawn in the largest smaller
    // pixel size at which it does; a text that fits keeps the label's font.
    bool shrinksToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool on);

    // The font the text is drawn in.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    // Where the text is laid out: the rectangle and one pixel beyond its right edge, as a one-line text measured
    // in fractions of a pixel can overshoot its rectangle by less than a pixel of blank side bearing.
    QRect textArea() const { return rect().adjusted(0, 0, 1, 0); }
    QFont fittedFont() const;
    bool fitsWhole(const QFont& font) const;

    bool shrinkToFit_ = false;
    // The last fitted font and what it was fitted for.
    mutable struct {
        QString text;
        QSize size;
        QFont font;
        QFont fitted;
        bool valid = false;
    } fit_;
};

} // namespace quorbel
