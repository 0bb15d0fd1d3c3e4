/*
 * Draws one measure of a trend over time: a marker for a point, a line for an operation and, for
 * the share, bars of the questions asked beneath. The plot keeps only the trend and its measure;
 * frame() works out the areas, ranges and ticks anew from them, the widget's size and its font.
 * Painting, the bars and the tooltips all go through that frame, so a tooltip finds a marker where
 * it was painted. Times become days as numbers with a fraction, which the frame maps to pixels.
 */
#include "progress/TrendPlot.h"

#include "history/LocalTime.h"
#include "progress/FactTexts.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using std::chrono::local_days;

namespace {

// In pixels, as are the radii: the strip for the question bars, which frame() sets aside beneath
// the share plot.
constexpr qreal barsHeight = 30;
constexpr qreal smallestRadius = 2.5;
constexpr qreal largestRadius = 8.0;

double dayNumber(local_days day)
{
    return static_cast<double>(day.time_since_epoch().count());
}

// Where a point stands on the time axis, in days since 1970-01-01 of the local calendar: a session at its local time
// of day, a step in its middle.
double xOf(const TrendPoint& point, TrendStep step)
{
    if (step == TrendStep::Session) {
        const history::LocalDateTime local = history::toLocal(point.at);
        // The time of day is a fraction of 24 hours: a session at 18:00 on day 20000 stands at
        // 20000.75.
        return dayNumber(point.firstDay) + (local.hour * 60.0 + local.minute + local.second / 60.0) / (24.0 * 60.0);
    }
    // The 1 counts the last day to its end: a week of days 100 to 106 stands at 103.5, the noon of
    // its fourth day, and a single day at its own noon.
    return (dayNumber(point.firstDay) + dayNumber(point.lastDay) + 1.0) / 2.0;
}

// None when the point has no value for the measure; such a point gets no marker.
std::optional<double> valueOf(const TrendPoint& point, TrendPlot::Measure measure)
{
    if (measure == TrendPlot::Measure::FirstPickShare) {
        return point.percent;
    }
    return point.meanSecondsToFirstPick;
}

QString stepText(const TrendPoint& point, TrendStep step)
{
    const QLocale locale;
    switch (step) {
    case TrendStep::Session: {
        const history::LocalDateTime local = history::toLocal(point.at);
        return TrendPlot::tr("the session of %1 %2")
            .arg(dateText(point.firstDay), locale.toString(QTime(local.hour, local.minute), QLocale::ShortFormat));
    }
    case TrendStep::Day:
        return dateText(point.firstDay);
    case TrendStep::Week:
        return TrendPlot::tr("the week of %1").arg(dateText(point.firstDay));
    case TrendStep::Month:
        return locale.toString(dateOf(point.firstDay), u"MMMM yyyy"_s);
    }
    return {};
}

// A round step for an axis of values up to `largest`, with about four of them.
double niceStep(double largest)
{
    // For 11 the rough step is 2.75 and the power 1; 1, 2 and 2.5 are too small, so the step is 5.
    // The lower limit of 1.0 keeps the logarithm finite when the largest value is 0.
    const double rough = std::max(largest, 1.0) / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // The factor 10 is normally enough; this is left for a rounding in the logarithm.
    return 10.0 * power;
}

} // namespace

QColor operationColour(Operation operation)
{
    // Okabe and Ito's palette: told apart with the common kinds of colour blindness.
    switch (operation) {
    case Operation::Addition:
        return {0x00, 0x72, 0xb2};
    case Operation::Subtraction:
        return {0xd5, 0x5e, 0x00};
    case Operation::Multiplication:
        return {0x00, 0x9e, 0x73};
    case Operation::Division:
        return {0xcc, 0x79, 0xa7};
    }
    return Qt::black;
}

void paintOperationMarker(QPainter& painter, Operation operation, QPointF centre, qreal radius)
{
    const QColor colour = operationColour(operation);
    QColor fill = colour;
    // Half transparent, so that markers lying over one another can still be told apart.
    fill.setAlpha(150);
    // The pen and brush stay set on the painter afterwards: a caller that goes on to write text
    // must set its own pen again.
    painter.setPen(QPen(colour.darker(130), 1.2));
    painter.setBrush(fill);
    switch (operation) {
    case Operation::Addition:
        painter.drawEllipse(centre, radius, radius);
        break;
    case Operation::Subtraction:
        painter.drawRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        break;
    case Operation::Multiplication: {
        // At the bare radius this triangle would cover 1.8 r² against the circle's 3.14 r²; a
        // quarter more brings it to about 2.8 r², so that equal counts look about equally large.
        // The diamond is enlarged for the same reason, from 2 r² to about 3.4 r².
        const qreal r = radius * 1.25;
        painter.drawPolygon(
            QPolygonF({QPointF(centre.x(), centre.y() - r), QPointF(centre.x() + r, centre.y() + r * 0.8),
                       QPointF(centre.x() - r, centre.y() + r * 0.8)}));
        break;
    }
    case Operation::Division: {
        const qreal r = radius * 1.3;
        painter.drawPolygon(QPolygonF({QPointF(centre.x(), centre.y() - r), QPointF(centre.x() + r, centre.y()),
                                       QPointF(centre.x(), centre.y() + r), QPointF(centre.x() - r, centre.y())}));
        break;
    }
    }
}

QString operationLabel(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return TrendPlot::tr("Addition");
    case Operation::Subtraction:
        return TrendPlot::tr("Subtraction");
    case Operation::Multiplication:
        return TrendPlot::tr("Multiplication");
    case Operation::Division:
        return TrendPlot::tr("Division");
    }
    return {};
}

// Where everything goes: the plot's area, its ranges and its ticks.
struct TrendPlot::Frame {
    QRectF plot;
    QRectF bars;
    double x0 = 0;
    double x1 = 1;
    double yTop = 100;
    double yStep = 25;
    int largestQuestions = 1;
    std::vector<std::pair<double, QString>> xTicks;

    QPointF at(double x, double y) const
    {
        // Pixels grow downwards, so the value is taken off the bottom. This divides by the width
        // of the time range and by yTop; frame() must keep both above zero.
        return {plot.left() + (x - x0) / (x1 - x0) * plot.width(), plot.bottom() - y / yTop * plot.height()};
    }
    qreal radiusOf(int questions) const
    {
        // The root makes the marker's area, rather than its width, follow the count: with 40
        // questions as the largest, 10 give 2.5 + 5.5 * 0.5 = 5.25 pixels.
        return smallestRadius + (largestRadius - smallestRadius) *
                                    std::sqrt(static_cast<double>(questions) / std::max(largestQuestions, 1));
    }
};

TrendPlot::TrendPlot(Measure measure, QWidget* parent) : QWidget(parent), measure_(measure)
{
    // Qt does not clear the widget before painting, so paintEvent must fill the whole of it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setMouseTracking(false);
}

void TrendPlot::showTrend(Trend trend)
{
    trend_ = std::move(trend);
    update();
}

QSize TrendPlot::minimumSizeHint() const
{
    return {240, 180};
}

QSize TrendPlot::sizeHint() const
{
    return {480, 280};
}

// Works out the layout from the current size, font and trend and stores nothing, so there is no
// kept layout to go stale after a resize or a new trend.
TrendPlot::Frame TrendPlot::frame() const
{
    Frame f;
    const QFontMetricsF metrics(font());
    // Room for the widest label of the share's axis; the seconds plot keeps the same margin.
    const qreal left = metrics.horizontalAdvance(u"100 %"_s) + 10;
    const qreal top = metrics.height() * 2 + 8; // the title and the legend
    const qreal bottom = metrics.height() + 8 + (measure_ == Measure::FirstPickShare ? barsHeight + 6 : 0);
    // At least 10 pixels each way, so that a very small widget does not give an area of no or
    // negative size.
    f.plot = QRectF(left, top, std::max<qreal>(width() - left - 12, 10), std::max<qreal>(height() - top - bottom, 10));
    f.bars = QRectF(f.plot.left(), f.plot.bottom() + 6, f.plot.width(), barsHeight);

    double first = 0;
    double last = 0;
    // Zero is itself a day, so the flag, and not the value, tells whether a first point has been
    // met.
    bool any = false;
    double largest = 0;
    for (const TrendLine& line : trend_.lines) {
        for (const TrendPoint& point : line.points) {
            const double x = xOf(point, trend_.step);
            first = any ? std::min(first, x) : x;
            last = any ? std::max(last, x) : x;
            any = true;
            // Counted over all the lines, so that marker sizes can be compared between operations.
            f.largestQuestions = std::max(f.largestQuestions, point.share.answered);
            largest = std::max(largest, valueOf(point, measure_).value_or(0));
        }
    }
    // Sessions at 16:20 and 17:10 give an axis from 15:00 to 19:00: 15.33 is rounded down and
    // 18.17 up. Without points it is the one day from the trend's first.
    if (trend_.step == TrendStep::Session) {
        // The hours of the day the sessions were in, an hour more on either side.
        f.x0 = any ? std::floor(first * 24 - 1) / 24 : dayNumber(trend_.firstDay);
        f.x1 = any ? std::ceil(last * 24 + 1) / 24 : f.x0 + 1;
    } else {
        f.x0 = dayNumber(trend_.firstDay);
        // The last day belongs to the range, so the axis runs to the end of it; the second limit
        // keeps the axis at least a day long.
        f.x1 = std::max(dayNumber(trend_.lastDay) + 1, f.x0 + 1);
        // A point that stands outside the trend's days widens the axis to half a day beyond it.
        if (any) {
            f.x0 = std::min(f.x0, first - 0.5);
            f.x1 = std::max(f.x1, last + 0.5);
        }
    }
    if (measure_ == Measure::SecondsToFirstPick) {
        // A tenth of headroom above the largest value: 10 seconds become 11, which gives steps of
        // 5 and a top of 15. With no values the top is still one step, never zero. The share keeps
        // its fixed 0 to 100 in steps of 25.
        f.yStep = niceStep(largest * 1.1);
        f.yTop = std::max(f.yStep, std::ceil(largest * 1.1 / f.yStep) * f.yStep);
    }

    // The ticks of the time axis: as many as fit, each where its step begins.
    const QLocale locale;
    std::vector<std::pair<double, QString>> candidates;
    if (trend_.step == TrendStep::Session) {
        for (double hour = std::ceil(f.x0 * 24); hour <= f.x1 * 24; hour += 1) {
            // The hours are counted from 1970-01-01, so the remainder by 24 is the hour on the
            // clock: 480018 is 18:00.
            const int ofDay = static_cast<int>(std::fmod(hour, 24.0));
            candidates.emplace_back(hour / 24, locale.toString(QTime(ofDay, 0), QLocale::ShortFormat));
        }
    } else {
        // Operations practised in the same step share its place on the axis; the map keeps one
        // tick for it and puts the ticks in order of time.
        std::map<double, QString> seen;
        for (const TrendLine& line : trend_.lines) {
            for (const TrendPoint& point : line.points) {
                seen.emplace(xOf(point, trend_.step), trend_.step == TrendStep::Month
                                                          ? locale.toString(dateOf(point.firstDay), u"MMM yyyy"_s)
                                                          : dateText(point.firstDay));
            }
        }
        candidates.assign(seen.begin(), seen.end());
    }
    qreal widest = 0;
    for (const auto& [x, text] : candidates) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // With 400 pixels and a widest label of 64, five labels fit; 12 candidates then give every =
    // (12 + 4) / 5 = 3, so the first, fourth, seventh and tenth are kept. At least one is taken to
    // fit, as the next line divides by it.
    const std::size_t fit = std::max<std::size_t>(1, static_cast<std::size_t>(f.plot.width() / (widest + 16)));
    const std::size_t every = (candidates.size() + fit - 1) / fit;
    for (std::size_t i = 0; i < candidates.size(); i += std::max<std::size_t>(every, 1)) {
        f.xTicks.push_back(candidates[i]);
    }
    return f;
}

// The markers with their places, sizes and tooltip texts, for both painting and finding the one
// under the pointer.
std::vector<DrawnPoint> TrendPlot::drawnPoints() const
{
    const Frame f = frame();
    std::vector<DrawnPoint> drawn;
    for (const TrendLine& line : trend_.lines) {
        for (const TrendPoint& point : line.points) {
            const auto value = valueOf(point, measure_);
            if (!value) {
                continue;
            }
            const QString when = stepText(point, trend_.step);
            const QString text =
                measure_ == Measure::FirstPickShare
                    ? tr("%1, %2: %3 right at the first pick of %4 questions answered (the line: %5)")
                          .arg(operationLabel(line.operation), when, percentText(*value))
                          .arg(point.share.answered)
                          .arg(percentText(point.smoothedPercent))
                    : tr("%1, %2: %3 s to the first pick, on average")
                          .arg(operationLabel(line.operation), when, QLocale().toString(*value, 'f', 1));
            drawn.push_back({line.operation, f.at(xOf(point, trend_.step), *value), f.radiusOf(point.share.answered),
                             point.share.answered, *value, text});
        }
    }
    return drawn;
}

std::vector<std::pair<QRectF, int>> TrendPlot::questionBars() const
{
    // The seconds plot has no strip for bars, so the loop that paints them there runs over
    // nothing.
    if (measure_ != Measure::FirstPickShare) {
        return {};
    }
    const Frame f = frame();
    // Adds up the operations of one step: 12 additions and 8 subtractions in a week make one bar
    // of 20. Being sorted by time, the bars come out from left to right, which the numbering in
    // paintEvent relies on.
    std::map<double, int> byStep;
    for (const TrendLine& line : trend_.lines) {
        for (const TrendPoint& point : line.points) {
            byStep[xOf(point, trend_.step)] += point.share.answered;
        }
    }
    int most = 1;
    for (const auto& [x, questions] : byStep) {
        most = std::max(most, questions);
    }
    // As wide as the steps leave room for.
    double narrowest = f.x1 - f.x0;
    // Looks for the smallest gap between neighbouring steps, so that bars do not run into each
    // other where there is room. A single step has no neighbour and keeps the whole range, which
    // gives the widest bar.
    for (auto at = byStep.begin(); at != byStep.end() && std::next(at) != byStep.end(); ++at) {
        narrowest = std::min(narrowest, std::next(at)->first - at->first);
    }
    // Seven tenths of the gap, between 2 and 24 pixels: daily steps over 90 days in 450 pixels lie
    // 5 pixels apart and get bars of 3.5.
    const qreal width = std::clamp<qreal>(narrowest / (f.x1 - f.x0) * f.plot.width() * 0.7, 2.0, 24.0);
    // The tallest bar stops short of the strip's top, to leave room for its number in the smaller
    // font paintEvent uses.
    const qreal room = f.bars.height() - QFontMetricsF(font()).height() * 0.8;
    std::vector<std::pair<QRectF, int>> bars;
    for (const auto& [x, questions] : byStep) {
        // At least a pixel, so that a step with few questions beside a very full one can still be
        // seen.
        const qreal height = std::max<qreal>(1.0, room * questions / most);
        const qreal centre = f.at(x, 0).x();
        bars.emplace_back(QRectF(centre - width / 2, f.bars.bottom() - height, width, height), questions);
    }
    return bars;
}

// Paints from the back to the front: background, title, grid and axes, then lines, markers, bars
// and the legend.
void TrendPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame f = frame();
    const QFontMetricsF metrics(font());
    const QColor ink = palette().color(QPalette::Text);
    QColor faint = ink;
    faint.setAlpha(40);

    painter.setPen(ink);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(0, 2, width(), metrics.height()), Qt::AlignHCenter,
                     measure_ == Measure::FirstPickShare ? tr("Right at the first pick")
                                                         : tr("Seconds to the first pick"));
    painter.setFont(font());

    // The value axis, with its grid.
    for (double y = 0; y <= f.yTop + 1e-9; y += f.yStep) {
        // Adding up a fractional step can end a hair above the top value; the loop's small
        // allowance still lets the topmost grid line be drawn.
        const QPointF left = f.at(f.x0, y);
        painter.setPen(QPen(faint, 1));
        painter.drawLine(left, QPointF(f.plot.right(), left.y()));
        painter.setPen(ink);
        const QString label = measure_ == Measure::FirstPickShare ? percentText(y) : QLocale().toString(y, 'g', 3);
        painter.drawText(QRectF(0, left.y() - metrics.height() / 2, f.plot.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // The time axis.
    painter.setPen(ink);
    painter.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
    // Where there are bars they lie between the axis and its labels, so the labels move down below
    // them.
    const qreal labelsTop = (measure_ == Measure::FirstPickShare ? f.bars.bottom() : f.plot.bottom()) + 2;
    for (const auto& [x, text] : f.xTicks) {
        const QPointF foot = f.at(x, 0);
        painter.drawLine(foot, foot + QPointF(0, 4));
        const qreal w = metrics.horizontalAdvance(text) + 4;
        painter.drawText(QRectF(std::clamp(foot.x() - w / 2, 0.0, width() - w), labelsTop, w, metrics.height()),
                         Qt::AlignCenter, text);
    }

    const std::vector<DrawnPoint> points = drawnPoints();
    // The title and axes stay, but without a marker to draw there are no lines, bars or legend
    // either.
    if (points.empty()) {
        painter.drawText(f.plot, Qt::AlignCenter, tr("No questions answered in these sessions"));
        return;
    }
    // The lines: the smoothed share, or the seconds from point to point.
    for (const TrendLine& line : trend_.lines) {
        QPainterPath path;
        bool started = false;
        for (const TrendPoint& point : line.points) {
            // The share's line follows the smoothed percentage while its markers stand at the
            // measured one, so it need not pass through them.
            const auto value = measure_ == Measure::FirstPickShare ? std::optional<double>(point.smoothedPercent)
                                                                   : point.meanSecondsToFirstPick;
            // A point without a value does not break the line: it runs straight on from the point
            // before to the next one that has a value.
            if (!value) {
                continue;
            }
            const QPointF at = f.at(xOf(point, trend_.step), *value);
            started ? path.lineTo(at) : path.moveTo(at);
            started = true;
        }
        painter.setPen(QPen(operationColour(line.operation), measure_ == Measure::FirstPickShare ? 2.2 : 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    // Painted after all the lines, so that no operation's line covers another's markers.
    for (const DrawnPoint& point : points) {
        paintOperationMarker(painter, point.operation, point.centre, point.radius);
    }
    // The questions behind each step, beneath, with their number where there is room for it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont small = font();
    // The same 0.8 as in questionBars, which leaves the room above the bars for this size; change
    // both together.
    small.setPointSizeF(font().pointSizeF() * 0.8);
    painter.setFont(small);
    const QFontMetricsF smallMetrics(small);
    // Far to the left, so that the first number is drawn wherever its bar stands.
    qreal lastLabelEnd = -1e9;
    for (const auto& [bar, questions] : questionBars()) {
        painter.fillRect(bar, QColor(0x80, 0x80, 0x80));
        const QString number = QLocale().toString(questions);
        const qreal w = smallMetrics.horizontalAdvance(number);
        const qreal left = bar.center().x() - w / 2;
        // A number is left out unless it starts more than 3 pixels after the last one drawn. One
        // left out does not move that end, so the next gets its chance: with numbers 12 pixels
        // wide on bars 8 apart, every second one is drawn.
        if (left > lastLabelEnd + 3) {
            painter.setPen(ink);
            painter.drawText(QPointF(left, bar.top() - 2), number);
            lastLabelEnd = left + w;
        }
    }
    painter.setFont(font());
    // Smooth edges again for the round and slanted markers of the legend.
    painter.setRenderHint(QPainter::Antialiasing);
    // The legend: each operation drawn, in its colour and shape.
    qreal x = f.plot.left();
    // The middle of the second of the two text lines that frame() keeps free above the plot; the
    // title has the first.
    const qreal y = metrics.height() + 4 + metrics.height() / 2;
    for (const TrendLine& line : trend_.lines) {
        if (line.points.empty()) {
            continue;
        }
        paintOperationMarker(painter, line.operation, QPointF(x + 5, y), 4.5);
        // Set anew for each name, because the marker leaves its own outline colour on the painter.
        painter.setPen(ink);
        const QString name = operationLabel(line.operation);
        painter.drawText(QPointF(x + 14, y + metrics.ascent() / 2 - 1), name);
        // Moves on by the room for the marker, the name's own width and a gap before the next
        // entry.
        x += 14 + metrics.horizontalAdvance(name) + 14;
    }
}

bool TrendPlot::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const DrawnPoint* nearest = nullptr;
        // In pixels from a marker's edge: the pointer must be nearer than this for a tooltip.
        qreal best = 10;
        // Kept in a variable until the end, as `nearest` points into it.
        const std::vector<DrawnPoint> points = drawnPoints();
        for (const DrawnPoint& point : points) {
            // Taking the radius off lets large markers be found as easily as small ones: 15 pixels
            // from the centre of a marker of radius 8 counts as 7 and is near enough. Inside a
            // marker the distance is negative.
            const qreal distance = QLineF(point.centre, help->pos()).length() - point.radius;
            if (distance < best) {
                best = distance;
                nearest = &point;
            }
        }
        if (nearest != nullptr) {
            QToolTip::showText(help->globalPos(), nearest->text, this);
        } else {
            // Away from the markers, a text still showing from an earlier one is taken down.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace quorbel::progress
