#pragma once

#include "quiz/logic/Figure.h"

#include <vector>

class QImage;
class QPainter;

namespace quorbel {

// Draws figures as the window's background shows them: twips to pixels at 15 to one, without antialiasing, each
// in its own pen width and colour, round pen ends. Whatever falls outside the surface is clipped.
void paintFigures(QPainter& painter, const std::vector<Figure>& figures);

// Draws the figures straight onto the image, in its device-independent pixels.
void paintFigures(QImage& surface, const std::vector<Figure>& figures);

} // namespace quorbel
