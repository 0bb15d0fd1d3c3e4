#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace quorbel {

// A caption as it is drawn in a rectangle: its font, its lines, and whether its end had to be left off.
struct FittedCaption {
    QFont font;
    QStringList lines;
    bool shortened = false;

    // The lines as one text, for drawing: a line feed between them.
    QString drawnText() const { return lines.join(QLatin1Char('\n')); }
};

// The size, in pixels, below which a caption does not step down: 9 points at 96 dots per inch. A caption designed
// smaller keeps its own size.
inline constexpr int smallestLegiblePixelSize = 12;

// How `text` is shown in a rectangle of `area` pixels when it is designed in `designed`:
//  1. on one line in the designed font when it is no wider than the area;
//  2. else on one line in the largest smaller pixel size, down to smallestLegiblePixelSize, at which it is;
//  3. else on two lines in that smallest size, broken between words where it can and inside a word where it must,
//     when two lines fit the area's height;
//  4. else shortened at the end with an ellipsis ("…"), on as many of those lines as fit.
// A line is wide enough when the text's advance and its ink, measured as every kind of device draws the font (unhinted
// as a printer or a high-DPI screen, hinted vertically or fully as a screen at one pixel to a pixel), all fit with a
// pixel to spare on either side: the same caption is whole on paper too, and is the same at every pixel ratio.
// One line is taken to fit any height, as a caption's ink is shorter than its font's line.
FittedCaption fitCaption(const QString& text, const QFont& designed, QSize area);

// The last caption fitted, kept for as long as its text, font and area stay as they were: a control fits its caption
// when it paints, and most paints change none of them.
class FittedCaptionCache {
public:
    const FittedCaption& fitted(const QString& text, const QFont& designed, QSize area)
    {
        if (!valid_ || text != text_ || designed != designed_ || area != area_) {
            fitted_ = fitCaption(text, designed, area);
            text_ = text;
            designed_ = designed;
            area_ = area;
            valid_ = true;
        }
        return fitted_;
    }

private:
    QString text_;
    QFont designed_;
    QSize area_;
    FittedCaption fitted_;
    bool valid_ = false;
};

} // namespace quorbel
