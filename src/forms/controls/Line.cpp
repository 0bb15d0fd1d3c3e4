#include "forms/controls/Line.h"

#include "design/SystemColours.h"
#include "forms/accessibility/AccessibleInterfaces.h"
#include "forms/drawing/QtColour.h"

#include <QPainter>

namespace quorbel {

Line::Line(QWidget* parent) : QWidget(parent), colour_(toQColor(systemColour::windowText))
{
    installAccessibleInterfaces();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setPoints(QPoint from, QPoint to)
{
    from_ = from;
    to_ = to;
    setGeometry(QRect(from, to).normalized());
    update();
}

void Line::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A square cap so that both end pixels are drawn; no antialiasing, so the line stays crisp.
    painter.setPen(QPen(colour_, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from_ - pos(), to_ - pos());
}

} // namespace quorbel
