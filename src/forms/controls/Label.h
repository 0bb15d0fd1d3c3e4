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

    // While on, a text that would be cut at the rectangle's edges in the label's font is drawn in the largest smaller
    // pixel size at which none of its ink is; a text whose ink fits keeps the label's font. The ink counts, not the
    // font's whole line: a line without descenders may reach into the room kept for them.
    bool shrinksToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool on);

    // The font the text is drawn in.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width the text is wrapped in: the rectangle's and one pixel more, as a one-line text measured in fractions
    // of a pixel can overshoot its rectangle by less than a pixel of blank side bearing.
    qreal wrapWidth() const { return width() + 1; }
    QFont fittedFont() const;
    bool fitsWhole(const QFont& font) const;

    bool shrinkToFit_ = false;
    // The last fitted font and what it was fitted for.
    mutable struct {
        QString text;
        QSize size;
        QFont font;
        qreal ratio = 0;
        QFont fitted;
        bool valid = false;
    } fit_;
};

} // namespace quorbel
