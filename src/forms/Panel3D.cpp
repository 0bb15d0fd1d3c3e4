#include "forms/Panel3D.h"

#include "forms/ClassicDrawing.h"
#include "forms/QtColour.h"
#include "forms/SystemColours.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorbel {

namespace {

constexpr int bevelWidth = 2;

} // namespace

Panel3D::Panel3D(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(systemColour::windowText));
    colours.setColor(QPalette::Window, toQColor(systemColour::buttonFace));
    setPalette(colours);
}

QColor Panel3D::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void Panel3D::setTextColour(const QColor& colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::WindowText, colour);
    setPalette(changed);
}

QColor Panel3D::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

void Panel3D::setBackgroundColour(const QColor& colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Window, colour);
    setPalette(changed);
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    classicDrawing::drawBevel(painter, rect(), bevelWidth, toQColor(systemColour::buttonHighlight),
                              toQColor(systemColour::buttonShadow));
    const QRect captionArea = rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    painter.setClipRect(captionArea);
    painter.setFont(font());
    painter.setPen(isEnabled() ? textColour() : toQColor(systemColour::buttonShadow));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void Panel3D::mousePressEvent(QMouseEvent* event)
{
    if (!click_.press(event))
        QLabel::mousePressEvent(event);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event)
{
    switch (click_.release(event, rect())) {
    case ClickGesture::Release::Clicked:
        Q_EMIT clicked();
        break;
    case ClickGesture::Release::NotOurs:
        QLabel::mouseReleaseEvent(event);
        break;
    case ClickGesture::Release::Cancelled:
        break;
    }
}

} // namespace quorbel
