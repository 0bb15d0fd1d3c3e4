#include "forms/PictureBox.h"

#include "forms/ClassicDrawing.h"
#include "forms/SystemColours.h"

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
        // Inverted dots, as the classic marker is drawn, so that it shows on any picture and any background.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        classicDrawing::drawFocusRect(painter, rect(), Qt::white);
    }
}

} // namespace quorbel
