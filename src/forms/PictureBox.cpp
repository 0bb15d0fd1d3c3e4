#include "forms/PictureBox.h"

#include "forms/QtColour.h"
#include "forms/SystemColours.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorbel {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), backgroundColour_(toQColor(systemColour::windowBackground))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBackgroundColour(const QColor& colour)
{
    backgroundColour_ = colour;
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
    painter.fillRect(rect(), backgroundColour_);
    if (!picture_.isNull()) {
        painter.drawPixmap(QPoint(0, 0), picture_.pixmap(devicePixelRatioF()));
    }
    drawing_.paint(painter);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (!click_.press(event)) {
        QWidget::mousePressEvent(event);
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!click_.doubleClick(event)) {
        QWidget::mouseDoubleClickEvent(event);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    switch (click_.release(event, rect())) {
    case ClickGesture::Release::Clicked:
        Q_EMIT clicked();
        break;
    case ClickGesture::Release::NotOurs:
        QWidget::mouseReleaseEvent(event);
        break;
    case ClickGesture::Release::Cancelled:
        break;
    }
}

} // namespace quorbel
