#include "forms/controls/CaptionFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace quorbel {

namespace {

// Room left free on either side of a line, so that its ink never touches a bevel or the edge it is clipped at.
constexpr qreal sparePixels = 1.0;

const QString ellipsis = QString(QChar(0x2026));

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The font as each kind of device may draw it: unhinted (a printer at its own resolution, a screen at a pixel ratio
// other than 1, a desktop that hints only vertically does not change the widths) and hinted, vertically or fully (a
// screen at a ratio of 1, as the desktop sets it). Named explicitly, each measures the same at every pixel ratio:
// left to its default, the screen's font is hinted at a ratio of 1 and not at 2, and what is printed would follow
// the screen's scale.
std::array<QFont, 3> asDevicesDrawIt(const QFont& font)
{
    std::array<QFont, 3> fonts{font, font, font};
    fonts[0].setHintingPreference(QFont::PreferNoHinting);
    fonts[1].setHintingPreference(QFont::PreferVerticalHinting);
    fonts[2].setHintingPreference(QFont::PreferFullHinting);
    return fonts;
}

// The width a line needs when it is centred by its advance, as captions are: the advance itself, or more where its ink
// reaches out beyond the advance on one side. Measured as every kind of device draws the font; the widest counts.
qreal neededWidth(const QFont& font, const QString& line)
{
    qreal needed = 0;
    for (const QFont& measured : asDevicesDrawIt(font)) {
        const QFontMetricsF metrics(measured);
        const qreal advance = metrics.horizontalAdvance(line);
        const QRectF ink = metrics.boundingRect(line);
        needed = std::max({needed, advance, advance - 2 * std::min<qreal>(0, ink.left()), 2 * ink.right() - advance});
    }
    return needed + 2 * sparePixels;
}

bool fits(const QFont& font, const QString& line, qreal width)
{
    return neededWidth(font, line) <= width;
}

// The positions in `text` of the given kind of boundary, past the start, in order.
QList<qsizetype> boundaries(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    QList<qsizetype> positions;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        positions.append(at);
    }
    return positions;
}

// The text up to `end`, without the blanks before it.
QString lineUpTo(const QString& text, qsizetype end)
{
    QString line = text.left(end);
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

// The largest of `ends` (ascending) whose line `make(end)` fits, or 0 when none does.
template <typename MakeLine>
qsizetype longestFitting(const QList<qsizetype>& ends, const QFont& font, qreal width, MakeLine make)
{
    // Lines only grow with their end, so the fitting ends come first.
    const auto firstTooWide =
        std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) { return fits(font, make(end), width); });
    return firstTooWide == ends.begin() ? 0 : *(firstTooWide - 1);
}

struct BrokenLine {
    QString line;
    QString rest;
};

// The first line of `text` in `width`: up to the last break between words that fits, or, where a single word is too
// wide, the characters of it that fit (at least one, so that every line takes something).
BrokenLine breakFirstLine(const QString& text, const QFont& font, qreal width)
{
    const auto line = [&](qsizetype end) { return lineUpTo(text, end); };
    qsizetype end = longestFitting(boundaries(text, QTextBoundaryFinder::Line), font, width, line);
    if (end == 0) {
        const QList<qsizetype> characters = boundaries(text, QTextBoundaryFinder::Grapheme);
        end = std::max(longestFitting(characters, font, width, line), characters.value(0, text.size()));
    }
    return {line(end), text.mid(end).trimmed()};
}

// As much of the start of `text` as fits in `width` with an ellipsis after it.
QString shortenedLine(const QString& text, const QFont& font, qreal width)
{
    const auto line = [&](qsizetype end) { return lineUpTo(text, end) + ellipsis; };
    return line(longestFitting(boundaries(text, QTextBoundaryFinder::Grapheme), font, width, line));
}

} // namespace

FittedCaption fitCaption(const QString& text, const QFont& designed, QSize area)
{
    const qreal width = area.width();
    if (fits(designed, text, width)) {
        return {designed, {text}, false};
    }
    QFont font = designed;
    const int designedPixels = pixelSizeOf(designed);
    const int smallest = std::min(designedPixels, smallestLegiblePixelSize);
    for (int pixels = designedPixels - 1; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font, text, width)) {
            return {font, {text}, false};
        }
    }
    font.setPixelSize(smallest);

    qreal lineHeight = 0;
    for (const QFont& measured : asDevicesDrawIt(font)) {
        lineHeight = std::max(lineHeight, QFontMetricsF(measured).height());
    }
    const int lineCount = 2 * lineHeight <= area.height() ? 2 : 1;
    FittedCaption fitted{font, {}, false};
    QString rest = text;
    for (int line = 1; line < lineCount && !fits(font, rest, width); ++line) {
        BrokenLine broken = breakFirstLine(rest, font, width);
        fitted.lines.append(broken.line);
        rest = broken.rest;
    }
    if (fits(font, rest, width)) {
        fitted.lines.append(rest);
    } else {
        fitted.lines.append(shortenedLine(rest, font, width));
        fitted.shortened = true;
    }
    return fitted;
}

} // namespace quorbel
