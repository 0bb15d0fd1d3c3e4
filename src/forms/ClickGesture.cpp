#include "ClickGesture.h"

#include <QMouseEvent>
#include <QRect>

namespace quorbel {

bool ClickGesture::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    pressed_ = true;
    event->accept();
    return true;
}

ClickGesture::Release ClickGesture::release(QMouseEvent* event, const QRect& area)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return Release::NotOurs;
    pressed_ = false;
    event->accept();
    return area.contains(event->position().toPoint()) ? Release::Clicked : Release::Cancelled;
}

} // namespace quorbel
