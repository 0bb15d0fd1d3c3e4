#pragma once

#include "core/IRandomSource.h"
#include "quiz/logic/Figure.h"

namespace quorbel {

// The picture effect of NEXT QUESTION: reseeds, draws one of the fifteen effects and then all its figures: dots,
// lines, boxes, circles or arcs of random colours and sizes scattered over the window, up to 10000 of them.
FigureDrawing drawRandomFigures(IRandomSource& random);

// The figures of effect `effect` (0 to 14), every draw after the choice of the effect.
FigureDrawing drawFigureEffect(int effect, IRandomSource& random);

} // namespace quorbel
