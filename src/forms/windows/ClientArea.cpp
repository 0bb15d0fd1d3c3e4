/*
 * Paints a window's inside in two layers, first the background colour and then the drawing over
 * it.
 */
#include "forms/windows/ClientArea.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorbel {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), BackgroundColour(*this, {255, 255, 255})
{
    // paintEvent() fills the whole rectangle to be repainted, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ClientArea::clearDrawing()
{
    drawing_.clear();
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColour());
    drawing_.paint(painter);
}

} // namespace quorbel
