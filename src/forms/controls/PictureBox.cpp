#include "forms/controls/PictureBox.h"

#include "design/SystemColours.h"
#include "forms/drawing/ClassicDrawing.h"

#include <QPainter>

namespace quorbel {

PictureBox::PictureBox(QWidget* parent)
    : ClickableControl(QAccessible::Graphic, parent), BackgroundColour(*this, systemColour::windowBackground)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::clearDrawing()
{
    drawing_.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    if (!picture_.isNull()) {
        painter.drawPixmap(QPoint(0, 0), picture_.pixmap(devicePixelRatioF()));
    }
    drawing_.paint(painter);
    if (hasFocus()) {
        classicDrawing::drawPictureFocusBand(painter, shownRect());
    }
}

QRect PictureBox::shownRect() const
{
    // A box may run past its window's edge, as the title picture does; the marker goes where it can be seen.
    const QWidget* parent = parentWidget();
    return parent ? rect().intersected(QRect(-pos(), parent->size())) : rect();
}

} // namespace quorbel
