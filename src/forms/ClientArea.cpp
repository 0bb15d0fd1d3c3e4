/*
 * Paints the background colour first and the drawing layer over it; changes to either only
 * schedule a repaint.
 */
#include "forms/ClientArea.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorbel {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    // Qt skips its own erasing, so paintEvent must fill the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ClientArea::setBackgroundColour(const QColor& colour)
{
    backgroundColour_ = colour;
    update();
}

void ClientArea::clearDrawing()
{
    drawing_.clear();
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColour_);
    drawing_.paint(painter);
}

} // namespace quorbel
