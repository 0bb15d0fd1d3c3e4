#include "forms/Label.h"

#include "forms/QtColour.h"
#include "forms/SystemColours.h"

#include <QPainter>

namespace quorbel {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setTextColour(toQColor(systemColour::windowText));
    setBackgroundColour(toQColor(systemColour::windowBackground));
}

QColor Label::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColour(const QColor& colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::WindowText, colour);
    setPalette(changed);
}

QColor Label::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

void Label::setBackgroundColour(const QColor& colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Window, colour);
    setPalette(changed);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setClipRect(rect());
    // Text is measured in fractions of a pixel, and a designed one-line caption can overshoot its rectangle by
    // less than a pixel of blank side bearing; one pixel of slack keeps such a caption on one line.
    painter.drawText(rect().adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

} // namespace quorbel
