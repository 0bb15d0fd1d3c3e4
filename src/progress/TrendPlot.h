#pragma once

#include "progress/logic/TrendSeries.h"

#include <QWidget>

#include <vector>

namespace quorbel::progress {

// One point as it is drawn: where, how large (by the questions behind it), and what it stands for.
struct DrawnPoint {
    Operation operation = Operation::Addition;
    QPointF centre;
    qreal radius = 0;
    int questions = 0; // answered
    double value = 0;  // percent right at the first pick, or seconds to the first pick
    QString text;      // what its tooltip says
};

// A trend drawn over time: each operation's points in its colour and shape, their size by the questions answered
// behind them, the line over them, the steps' questions as bars beneath with their number, the dates (or the times
// of a day) as the user's language writes them. The share right at the first pick is drawn with its smoothed line;
// the seconds to the first pick join the points.
class TrendPlot final : public QWidget {
    Q_OBJECT

public:
    enum class Measure { FirstPickShare, SecondsToFirstPick };

    explicit TrendPlot(Measure measure, QWidget* parent = nullptr);

    void showTrend(Trend trend);
    const Trend& trend() const { return trend_; }
    // The points as drawn now, in the widget's coordinates.
    std::vector<DrawnPoint> drawnPoints() const;
    // The steps' bars beneath, with their numbers (the share's plot only): the number, and where it stands.
    std::vector<std::pair<QRectF, int>> questionBars() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Frame;
    Frame frame() const;

    Measure measure_;
    Trend trend_;
};

// An operation's colour and marker, the same in every chart and its legend.
QColor operationColour(Operation operation);
void paintOperationMarker(QPainter& painter, Operation operation, QPointF centre, qreal radius);
// "Addition" to "Division".
QString operationLabel(Operation operation);

} // namespace quorbel::progress
