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

Panel3D::Panel3D(QWidget* parent)
    : QLabel(parent), textColour_(toQColor(systemColour::windowText)),
      backgroundColour_(toQColor(systemColour::buttonFace))
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setTextColour(const QColor& colour)
{
    textColour_ = colour;
    update();
}

void Panel3D::setBackgroundColour(const QColor& colour)
{
    backgroundColour_ = colour;
    update();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour_);
    classicDrawing::drawBevel(painter, rect(), bevelWidth, toQColor(systemColour::buttonHighlight),
                              toQColor(systemColour::buttonShadow));
    const QRect captionArea = rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    painter.setClipRect(captionArea);
    painter.setFont(font());
    painter.setPen(isEnabled() ? textColour_ : toQColor(systemColour::buttonShadow));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void Panel3D::mousePressEvent(QMouseEvent* event)
{
    if (!click_.press(event)) {
        QLabel::mousePressEvent(event);
    }
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!click_.doubleClick(event)) {
        QLabel::mouseDoubleClickEvent(event);
    }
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
