/*
 * Turns a fact's state into what the user sees: a set of colours and a mark, a translated word,
 * and a painted cell. The painting takes everything from lookOf, so a change there reaches each
 * cell drawn by paintFactCell. Not yet seen is the answer after both switches, which also gives
 * any other value a look and a word.
 */
#include "progress/FactStateLook.h"

#include <QCoreApplication>
#include <QPainter>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

FactStateLook lookOf(facts::FactState state)
{
    // Lightness from dark to light: known (a grey of about 80), needs practice (160), getting there (215), not yet
    // seen (247).
    switch (state) {
    case facts::FactState::Known:
        return {QColor(0x00, 0x73, 0x5a), Qt::white, u"\u2713"_s, false, false};
    case facts::FactState::NeedsPractice:
        return {QColor(0xe6, 0x9f, 0x00), Qt::black, u"\u2717"_s, true, false};
    case facts::FactState::GettingThere:
        return {QColor(0xf3, 0xe1, 0x4b), Qt::black, u"\u25d0"_s, false, false};
    case facts::FactState::NotYetSeen:
        break;
    }
    return {QColor(0xf7, 0xf7, 0xf7), QColor(0x60, 0x60, 0x60), u"\u00b7"_s, false, true};
}

QString stateWord(facts::FactState state)
{
    switch (state) {
    case facts::FactState::Known:
        return QCoreApplication::translate("FactState", "known");
    case facts::FactState::NeedsPractice:
        return QCoreApplication::translate("FactState", "needs practice");
    case facts::FactState::GettingThere:
        return QCoreApplication::translate("FactState", "getting there");
    case facts::FactState::NotYetSeen:
        break;
    }
    return QCoreApplication::translate("FactState", "not yet seen");
}

void paintFactCell(QPainter& painter, const QRect& cell, facts::FactState state)
{
    const FactStateLook look = lookOf(state);
    painter.save();
    painter.fillRect(cell, look.fill);
    // darker(150) divides the brightness by 1.5, so the practice colour's 230 becomes about 153
    // for the stripes.
    if (look.hatched) {
        painter.fillRect(cell, QBrush(look.fill.darker(150), Qt::BDiagPattern));
    }
    painter.setPen(look.dashedEdge ? QPen(QColor(0xa0, 0xa0, 0xa0), 1, Qt::DashLine) : QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 30 by 24
    // cell is drawn as 29 by 23 to stay inside.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    // The mark on a clear ground of its own, so that the hatching never runs through it.
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The metrics give a box relative to the text's baseline; it gets two pixels more on either
    // side and is then moved to the cell's middle.
    const QRect ground = painter.fontMetrics().boundingRect(look.mark).adjusted(-2, 0, 2, 0);
    QRect centred = ground;
    centred.moveCenter(cell.center());
    if (look.hatched) {
        painter.fillRect(centred, look.fill);
    }
    painter.setPen(look.ink);
    painter.drawText(cell, Qt::AlignCenter, look.mark);
    painter.restore();
}

} // namespace quorbel::progress
