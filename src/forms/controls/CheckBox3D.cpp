/*
 * Sets up and paints a check box on top of QAbstractButton, which keeps the checked, pressed and
 * focus state that the paint reads. Painting goes from the background to the square, its tick, the
 * caption and last the focus marker. squareRect() alone decides where the square sits, and both
 * the tick and the caption take their places from it.
 */
#include "forms/controls/CheckBox3D.h"

#include "design/SystemColours.h"
#include "forms/drawing/ClassicDrawing.h"
#include "forms/drawing/QtColour.h"

#include <QPainter>

#include <array>

namespace quorbel {

namespace {

constexpr int squareSide = 13;
constexpr int squareLeft = 2;
constexpr int captionGap = 5;

} // namespace

CheckBox3D::CheckBox3D(QWidget* parent)
    : QAbstractButton(parent), ControlColours(*this, systemColour::windowText, systemColour::buttonFace)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

QRect CheckBox3D::squareRect() const
{
    // The square is centred in whole pixels: in a box 20 high it starts at (20 - 13) / 2 = 3, with
    // 3 pixels above it and 4 below.
    return {squareLeft, (height() - squareSide) / 2, squareSide, squareSide};
}

void CheckBox3D::paintEvent(QPaintEvent*)
{
    using namespace classicDrawing;
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());

    const QRect square = squareRect();
    drawBevel(painter, square, 1, toQColor(systemColour::buttonShadow), toQColor(systemColour::buttonHighlight));
    drawBevel(painter, square.adjusted(1, 1, -1, -1), 1, toQColor(systemColour::frame),
              toQColor(systemColour::buttonFace));
    // Two one-pixel bevels leave a well of 13 - 4 = 9 pixels a side, so the tick, 7 by 7, has a
    // one-pixel margin all round.
    const QRect well = square.adjusted(2, 2, -2, -2);
    painter.fillRect(well, isDown() ? toQColor(systemColour::buttonFace) : toQColor(systemColour::windowBackground));
    if (isChecked()) {
        // A tick seven pixels wide, each column a stroke three pixels tall.
        constexpr std::array<int, 7> columnTop{2, 3, 4, 3, 2, 1, 0};
        const QColor tick = isEnabled() ? toQColor(systemColour::windowText) : toQColor(systemColour::buttonShadow);
        for (std::size_t column = 0; column < columnTop.size(); ++column) {
            painter.fillRect(well.left() + 1 + static_cast<int>(column), well.top() + 1 + columnTop.at(column), 1, 3,
                             tick);
        }
    }

    // QRect::right() is the last pixel inside, here 14, hence the extra 1: the caption starts at
    // 14 + 1 + 5 = 20.
    const QRect captionArea = rect().adjusted(square.right() + 1 + captionGap, 0, 0, 0);
    painter.setFont(font());
    painter.setPen(isEnabled() ? textColour() : toQColor(systemColour::buttonShadow));
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    QRect textBounds;
    painter.drawText(captionArea, flags, text(), &textBounds);
    if (hasFocus()) {
        drawFocusRect(painter, textBounds.adjusted(-2, 0, 1, 0).intersected(rect()),
                      toQColor(systemColour::windowText));
    }
}

} // namespace quorbel
