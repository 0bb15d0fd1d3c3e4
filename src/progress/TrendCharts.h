#pragma once

#include "facts/FactQuery.h"
#include "facts/FactTable.h"
#include "progress/logic/TrendSeries.h"

#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;

namespace quorbel::progress {

class TrendPlot;

// What the charts show: the sessions the query takes (one child or all together, the filter's days and
// operations); `today` for the words ("over the last three months").
struct TrendShown {
    std::shared_ptr<const facts::FactTable> table;
    facts::FactQuery query;
    std::optional<std::chrono::local_days> today;
    QString whose;
    QString covering;
};

// Getting better: the share right at the first pick and the seconds to it over time, by session, day, week or month
// (chosen from the days shown, or by the user), one line an operation the filter takes, with a grown-up's reading of
// each in words beneath.
class TrendCharts final : public QWidget {
    Q_OBJECT

public:
    explicit TrendCharts(QWidget* parent = nullptr);

    void showWorking(int percent);
    void showTrend(const TrendShown& shown);

    TrendPlot* sharePlot() const { return share_; }
    TrendPlot* secondsPlot() const { return seconds_; }
    QComboBox* stepChoice() const { return step_; }
    // The words under the charts, one an operation drawn.
    QStringList readings() const { return readings_; }

private:
    void redraw();

    QLabel* heading_ = nullptr;
    QComboBox* step_ = nullptr;
    TrendPlot* share_ = nullptr;
    TrendPlot* seconds_ = nullptr;
    QLabel* words_ = nullptr;
    std::optional<TrendShown> shown_;
    QStringList readings_;
};

} // namespace quorbel::progress
