/*
 * Draws a series of practice results as two line charts side by side: the percentage right at the
 * first pick, with a line for each operation, and the mean seconds to the first pick. The
 * constructor makes the charts, axes and lines once, still empty. showSeries then only exchanges
 * points and ranges, so it can be called again for each new series. Both time axes are given the
 * same range, so a moment lies at the same share of the width in either chart.
 */
#include "progress/ProgressCharts.h"

#include "progress/logic/HistoryCsv.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

QList<QPointF> pointsOf(const std::vector<ProgressPoint>& points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ProgressPoint& point : points) {
        // The moment in milliseconds becomes a floating point x value. A double holds today's
        // milliseconds since 1970 exactly, so no point is shifted.
        list.append(QPointF(static_cast<qreal>(point.at), point.value));
    }
    return list;
}

QLineSeries* newSeries(const QString& name)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true);
    return series;
}

QDateTimeAxis* newTimeAxis()
{
    auto* axis = new QDateTimeAxis;
    axis->setFormat(u"yyyy-MM-dd"_s);
    axis->setTickCount(4);
    return axis;
}

QChartView* newView(QChart* chart, const QString& objectName)
{
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setObjectName(objectName);
    return view;
}

// The first and last moments of the series, a day wide at least so that one session still has an axis.
std::pair<QDateTime, QDateTime> timeSpan(const ProgressSeries& series)
{
    // Starting with the two ends the wrong way round makes an empty series recognisable: first
    // stays greater than last until a point has been seen.
    std::int64_t first = INT64_MAX;
    std::int64_t last = INT64_MIN;
    auto widen = [&](const std::vector<ProgressPoint>& points) {
        for (const ProgressPoint& point : points) {
            first = std::min(first, point.at);
            last = std::max(last, point.at);
        }
    };
    for (const auto& points : series.firstPickPercent) {
        widen(points);
    }
    widen(series.secondsToFirstPick);
    if (first > last) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // No points at all: 43200000 ms are twelve hours, so the axis shows the day around the
        // present moment.
        first = now - 43200000;
        last = now + 43200000;
    } else if (last - first < 86400000) {
        // Less than a day between the ends: twelve hours are added on either side. One session
        // gets an axis of 24 hours with its point in the middle; two sessions 10 hours apart get
        // 34 hours.
        first -= 43200000;
        last += 43200000;
    }
    return {QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last)};
}

} // namespace

ProgressCharts::ProgressCharts(QWidget* parent) : QWidget(parent)
{
    auto* firstPick = new QChart;
    firstPick->setTitle(u"Right at the first pick"_s);
    firstPickTime_ = newTimeAxis();
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat(u"%d%%"_s);
    firstPick->addAxis(firstPickTime_, Qt::AlignBottom);
    firstPick->addAxis(percent, Qt::AlignLeft);
    for (const Operation operation : history::allOperations) {
        QLineSeries* series = newSeries(QString::fromStdString(operationName(operation)));
        firstPick->addSeries(series);
        // Qt Charts attaches an axis to a series only when both already belong to the same chart,
        // so addAxis and addSeries have to come first.
        series->attachAxis(firstPickTime_);
        series->attachAxis(percent);
        // The operations count from 1 and the array from 0. firstPickSeries and showSeries rely on
        // the same shift.
        firstPickSeries_.at(static_cast<std::size_t>(operation) - 1) = series;
    }

    auto* time = new QChart;
    time->setTitle(u"Seconds to the first pick, per question"_s);
    timeTime_ = newTimeAxis();
    seconds_ = new QValueAxis;
    seconds_->setLabelFormat(u"%.1f s"_s);
    time->addAxis(timeTime_, Qt::AlignBottom);
    time->addAxis(seconds_, Qt::AlignLeft);
    timeSeries_ = newSeries(u"mean time to the first pick"_s);
    time->addSeries(timeSeries_);
    timeSeries_->attachAxis(timeTime_);
    timeSeries_->attachAxis(seconds_);

    firstPickView_ = newView(firstPick, u"firstPickChart"_s);
    timeView_ = newView(time, u"timeChart"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(firstPickView_, 3);
    layout->addWidget(timeView_, 2);
}

QLineSeries* ProgressCharts::firstPickSeries(Operation operation) const
{
    return firstPickSeries_.at(static_cast<std::size_t>(operation) - 1);
}

void ProgressCharts::showSeries(const ProgressSeries& series)
{
    // Each session's point is marked while there are few enough to tell apart.
    constexpr std::size_t mostMarkedPoints = 60;
    for (std::size_t op = 0; op < 4; ++op) {
        const auto& points = series.firstPickPercent.at(op);
        // Replacing the whole list makes the line redraw once instead of once for each point.
        firstPickSeries_.at(op)->replace(pointsOf(points));
        firstPickSeries_.at(op)->setVisible(!points.empty());
        firstPickSeries_.at(op)->setPointsVisible(points.size() <= mostMarkedPoints);
    }
    timeSeries_->replace(pointsOf(series.secondsToFirstPick));
    timeSeries_->setPointsVisible(series.secondsToFirstPick.size() <= mostMarkedPoints);
    const auto [first, last] = timeSpan(series);
    firstPickTime_->setRange(first, last);
    timeTime_->setRange(first, last);
    // Starts at one second so that the axis keeps a height without points. The tenth added below
    // leaves room above the highest point: a longest mean of 4 s gives 0 to 4.4, none gives 0 to
    // 1.1.
    double longest = 1.0;
    for (const ProgressPoint& point : series.secondsToFirstPick) {
        longest = std::max(longest, point.value);
    }
    seconds_->setRange(0, longest * 1.1);
}

} // namespace quorbel::progress
