#pragma once

#include "progress/logic/ProgressSeries.h"

#include <QWidget>

#include <array>

class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace quorbel::progress {

// The two charts of progress over time: the share right at the first pick, one line for each operation, and the
// mean time to the first pick.
class ProgressCharts final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressCharts(QWidget* parent = nullptr);

    void showSeries(const ProgressSeries& series);

    QLineSeries* firstPickSeries(Operation operation) const;
    QLineSeries* timeSeries() const { return timeSeries_; }
    QChartView* firstPickView() const { return firstPickView_; }
    QChartView* timeView() const { return timeView_; }

private:
    QChartView* firstPickView_ = nullptr;
    QChartView* timeView_ = nullptr;
    std::array<QLineSeries*, 4> firstPickSeries_{};
    QLineSeries* timeSeries_ = nullptr;
    QDateTimeAxis* firstPickTime_ = nullptr;
    QDateTimeAxis* timeTime_ = nullptr;
    QValueAxis* seconds_ = nullptr;
};

} // namespace quorbel::progress
