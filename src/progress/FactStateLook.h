#pragma once

#include "facts/FactState.h"

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace quorbel::progress {

// How a fact's state is shown, on the screen and on paper, so that it reads without its colour too: each state has
// a mark of its own, the colours stand apart in lightness (a grey copy keeps them apart), and a fact that needs
// practice is hatched as well. The colours come from a palette chosen to be told apart with the common kinds of
// colour blindness (Okabe and Ito).
struct FactStateLook {
    QColor fill;
    QColor ink;   // of the mark
    QString mark; // ✓ known, ◐ getting there, ✗ needs practice, · not yet seen
    bool hatched = false;
    bool dashedEdge = false;
};

FactStateLook lookOf(facts::FactState state);
// The state's name in the window's words: "known", "getting there", "needs practice", "not yet seen".
QString stateWord(facts::FactState state);

// A cell in the look of its state, with its mark in the middle.
void paintFactCell(QPainter& painter, const QRect& cell, facts::FactState state);

} // namespace quorbel::progress
