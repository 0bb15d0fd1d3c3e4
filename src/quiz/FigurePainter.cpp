#include "quiz/FigurePainter.h"

#include "design/Twips.h"
#include "forms/drawing/QtColour.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace quorbel {

namespace {

constexpr double pixelsPerTwip = 1.0 / twipsPerPixel;

QPointF toPixels(TwipsXY point)
{
    return {point.x * pixelsPerTwip, point.y * pixelsPerTwip};
}

// The pixel a dot lies in; whole pixels draw a little faster, which counts with 10000 dots.
QPoint toPixel(TwipsXY point)
{
    return {static_cast<int>(std::lround(point.x * pixelsPerTwip)),
            static_cast<int>(std::lround(point.y * pixelsPerTwip))};
}

// The half axes of a figure's ellipse in pixels: the radius lies along the longer one.
QSizeF halfAxes(const Figure& figure)
{
    const double radius = figure.radius * pixelsPerTwip;
    return figure.aspect >= 1 ? QSizeF(radius / figure.aspect, radius) : QSizeF(radius, radius * figure.aspect);
}

// An arc's angles are those of the lines from the centre to its ends; Qt measures an ellipse's arc by the angle of
// the circle it is squeezed from, which differs unless the ellipse is a circle.
double parametricAngle(double angle, QSizeF axes)
{
    return std::atan2(axes.width() * std::sin(angle), axes.height() * std::cos(angle));
}

QPointF pointOnEllipse(QPointF centre, QSizeF axes, double parametric)
{
    return {centre.x() + axes.width() * std::cos(parametric), centre.y() - axes.height() * std::sin(parametric)};
}

int sixteenthsOfDegree(double radians)
{
    return static_cast<int>(std::lround(radians * 180 * 16 / std::numbers::pi));
}

void paintArc(QPainter& painter, const Figure& figure)
{
    const QPointF centre = toPixels(figure.from);
    const QSizeF axes = halfAxes(figure);
    const double start = parametricAngle(figure.startAngle, axes);
    const double end = parametricAngle(figure.endAngle, axes);
    double span = std::fmod(end - start, 2 * std::numbers::pi);
    if (span <= 0) {
        // Counter-clockwise the long way round; ends that meet close the whole ellipse.
        span += 2 * std::numbers::pi;
    }
    const QRectF bounds(centre.x() - axes.width(), centre.y() - axes.height(), 2 * axes.width(), 2 * axes.height());
    painter.drawArc(bounds, sixteenthsOfDegree(start), sixteenthsOfDegree(span));
    if (figure.lineToStart) {
        painter.drawLine(centre, pointOnEllipse(centre, axes, start));
    }
    if (figure.lineToEnd) {
        painter.drawLine(centre, pointOnEllipse(centre, axes, end));
    }
}

void paintFigure(QPainter& painter, const Figure& figure)
{
    switch (figure.kind) {
    case FigureKind::Dot:
        painter.drawPoint(toPixel(figure.from));
        return;
    case FigureKind::Line:
        painter.drawLine(toPixels(figure.from), toPixels(figure.to));
        return;
    case FigureKind::Box:
        painter.drawRect(QRectF(toPixels(figure.from), toPixels(figure.to)).normalized());
        return;
    case FigureKind::Ellipse: {
        const QSizeF axes = halfAxes(figure);
        painter.drawEllipse(toPixels(figure.from), axes.width(), axes.height());
        return;
    }
    case FigureKind::Arc:
        paintArc(painter, figure);
        return;
    }
}

} // namespace

void paintFigures(QPainter& painter, const std::vector<Figure>& figures)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const Figure& figure : figures) {
        if (figure.width > 1) {
            painter.setPen(QPen(toQColor(figure.colour), figure.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            // A one-pixel pen has no ends to round; Qt's plain pen is its fastest.
            painter.setPen(toQColor(figure.colour));
        }
        paintFigure(painter, figure);
    }
}

void paintFigures(QImage& surface, const std::vector<Figure>& figures)
{
    QPainter painter(&surface);
    paintFigures(painter, figures);
}

} // namespace quorbel
