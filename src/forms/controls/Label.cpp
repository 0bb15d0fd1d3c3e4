/*
 * Paints a label's text itself, in its own font or in one shrunk by trial until the text fits.
 * Measuring and painting use the same area and flags, so a size that measures as fitting wraps the
 * same way when drawn.
 */
#include "forms/controls/Label.h"

#include "design/SystemColours.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <limits>

namespace quorbel {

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
    // Comparing the inputs catches changes made through the base class, such as a new text, font
    // or size, without overriding their setters.
    if (!fit_.valid || fit_.text != text() || fit_.size != size() || fit_.font != font()) {
        fit_ = {text(), size(), font(), fittedFont(), true};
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
    const QRect area = textArea();
    // Halving the largest int leaves room for coordinate sums without overflow.
    const QRect unbounded(area.topLeft(), QSize(area.width(), std::numeric_limits<int>::max() / 2));
    const QRect needed = QFontMetrics(font).boundingRect(unbounded, textFlags, text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    painter.setPen(textColour());
    painter.setFont(shownFont());
    painter.setClipRect(rect());
    painter.drawText(textArea(), textFlags, text());
}

} // namespace quorbel
