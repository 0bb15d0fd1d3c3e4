#pragma once

#include "facts/FactQuery.h"
#include "facts/FactTable.h"
#include "settings/OperationFlags.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <chrono>
#include <memory>

class QLabel;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

namespace quorbel::progress {

// What the facts view shows: the facts of one child or of all together that the window's filter takes (its days and
// operations), "keeps going wrong" over the four weeks up to `periodEnd` against the time before.
struct FactsShown {
    std::shared_ptr<const facts::FactTable> table;
    facts::FactQuery query;
    std::chrono::local_days periodEnd{};
    QString whose;       // "Sam", or "all children together"
    QString covering;    // the filter's days and operations, in words
    QStringList leftOut; // files whose questions could not be read, and why
};

// Which facts: for each operation a grid over the numbers practised, each cell in the look of its state (colour,
// mark, hatching: FactStateLook) with its numbers in its tooltip and for a screen reader; the facts that keep going
// wrong, worst first, their last four weeks against the time before; and the states' rule in words.
class FactsView final : public QWidget {
    Q_OBJECT

public:
    explicit FactsView(QWidget* parent = nullptr);

    // The facts are still being worked out (how far, in percent).
    void showWorking(int percent);
    void showFacts(const FactsShown& shown);

    QLabel* heading() const { return heading_; }
    // The grid of an operation shown, none when it is not.
    QTableView* gridOf(Operation operation) const;
    QTableView* troubleTable() const { return troubleView_; }
    QWidget* legend() const { return legend_; }

private:
    void clearGrids();
    QWidget* newLegend();

    QLabel* heading_ = nullptr;
    QWidget* grids_ = nullptr;
    QVBoxLayout* gridsLayout_ = nullptr;
    std::array<QTableView*, 4> gridViews_{};
    QStandardItemModel* trouble_ = nullptr;
    QTableView* troubleView_ = nullptr;
    QLabel* troubleNote_ = nullptr;
    QWidget* legend_ = nullptr;
};

} // namespace quorbel::progress
