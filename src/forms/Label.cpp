#include "forms/Label.h"

#include "forms/SystemColours.h"

#include <QPainter>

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

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    painter.setPen(textColour());
    painter.setClipRect(rect());
    // Text is measured in fractions of a pixel, and a designed one-line caption can overshoot its rectangle by
    // less than a pixel of blank side bearing; one pixel of slack keeps such a caption on one line.
    painter.drawText(rect().adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

} // namespace quorbel
