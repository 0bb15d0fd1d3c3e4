#include "forms/controls/Label.h"

#include "design/SystemColours.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace quorbel {

namespace {

// Lays the text out as a label shows it: from the top left, wrapped at word boundaries in `width`, a line feed
// beginning a new line, each line below the last with the font's leading between them, on a whole pixel (as
// QPainter::drawText places the lines of a word-wrapped text).
void layOut(QTextLayout& layout, qreal width)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, top});
        top = std::ceil(top + line.ascent() + line.descent() + leading);
    }
    layout.endLayout();
}

QString laidOutText(QString text)
{
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// A glyph whose box reaches this far beyond an edge has ink there: it is at least a stroke's edge, not antialiasing.
constexpr qreal surelyBeyond = 2;

// The glyphs of a line whose ink may reach beyond an area, and whether one of them surely does.
struct GlyphsAtTheEdges {
    QList<QGlyphRun> runs;
    bool surelyOutside = false;
};

// The line's glyphs whose box, as the font describes it and with `spare` around it, is not inside `area`. The box holds
// all the ink a glyph draws at one pixel to a pixel.
GlyphsAtTheEdges glyphsAtTheEdges(const QTextLine& line, const QRectF& area, qreal spare)
{
    GlyphsAtTheEdges found;
    const QRectF farther = area.adjusted(-surelyBeyond, -surelyBeyond, surelyBeyond, surelyBeyond);
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> atTheEdges;
        QList<QPointF> theirPositions;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs.at(i)).translated(positions.at(i));
            if (box.isEmpty() || area.contains(box.adjusted(-spare, -spare, spare, spare))) {
                continue;
            }
            if (!farther.contains(box)) {
                found.surelyOutside = true;
                return found;
            }
            atTheEdges.append(glyphs.at(i));
            theirPositions.append(positions.at(i));
        }
        if (!atTheEdges.isEmpty()) {
            QGlyphRun part = run;
            part.setGlyphIndexes(atTheEdges);
            part.setPositions(theirPositions);
            found.runs.append(part);
        }
    }
    return found;
}

// How much darker than the paper a pixel of black text must be (of 255) to be ink: less is the faint edge antialiasing
// gives a stroke, so a glyph's serif that reaches a fraction of a pixel past the edge is not a text cut off.
constexpr int inkDarkness = 64;

// Whether the glyphs, drawn black on white at `ratio` device pixels to a pixel as the label draws them, put ink
// outside `area`.
bool drawInkOutside(const QList<QGlyphRun>& glyphs, const QRectF& area, qreal ratio)
{
    QRectF box;
    for (const QGlyphRun& run : glyphs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            box |= run.rawFont().boundingRect(indexes.at(i)).translated(positions.at(i));
        }
    }
    const QRect strip = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage page(strip.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.translate(-strip.topLeft());
    painter.scale(ratio, ratio);
    painter.setPen(Qt::black);
    for (const QGlyphRun& run : glyphs) {
        painter.drawGlyphRun({0, 0}, run);
    }
    painter.end();
    const QRect inside =
        QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().translated(-strip.topLeft());
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (255 - qGreen(row[x]) > inkDarkness && !inside.contains(x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Label::Label(QWidget* parent)
    : QLabel(parent), ControlColours(*this, systemColour::windowText, systemColour::windowBackground)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::setShrinkToFit(bool on)
{
    shrinkToFit_ = on;
    update();
}

QFont Label::shownFont() const
{
    if (!shrinkToFit_) {
        return font();
    }
    const qreal ratio = devicePixelRatioF();
    if (!fit_.valid || fit_.text != text() || fit_.size != size() || fit_.font != font() || fit_.ratio != ratio) {
        fit_ = {text(), size(), font(), ratio, fittedFont(), true};
    }
    return fit_.fitted;
}

QFont Label::fittedFont() const
{
    QFont candidate = font();
    // A font set in points reports a pixel size of -1, so its resolved size is the start. The
    // search ends at 1 pixel even if the text still does not fit.
    int pixels = candidate.pixelSize() > 0 ? candidate.pixelSize() : QFontInfo(candidate).pixelSize();
    // One pixel at a time, so the text gets the largest size that fits; texts rarely need more than a few steps.
    while (pixels > 1 && !fitsWhole(candidate)) {
        --pixels;
        candidate.setPixelSize(pixels);
    }
    return candidate;
}

bool Label::fitsWhole(const QFont& font) const
{
    QTextLayout layout(laidOutText(text()), font);
    layOut(layout, wrapWidth());
    const QRectF area = rect();
    const qreal ratio = devicePixelRatioF();
    // The font's boxes hold all the ink drawn at one pixel to a pixel; on a device of another ratio the glyphs are
    // drawn at its size, with a device pixel to spare.
    const qreal spare = ratio == 1 ? 0 : 1 / ratio;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const GlyphsAtTheEdges edges = glyphsAtTheEdges(layout.lineAt(index), area, spare);
        if (edges.surelyOutside || (!edges.runs.isEmpty() && drawInkOutside(edges.runs, area, ratio))) {
            return false;
        }
    }
    return true;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    painter.setPen(textColour());
    painter.setClipRect(rect());
    QTextLayout layout(laidOutText(text()), shownFont());
    layOut(layout, wrapWidth());
    layout.draw(&painter, {0, 0});
}

} // namespace quorbel
