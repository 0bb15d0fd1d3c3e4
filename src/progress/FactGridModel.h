#pragma once

#include "facts/FactGrid.h"

#include <QAbstractTableModel>

namespace quorbel::progress {

// One operation's grid of facts (facts::factGrid) as a table: a cell a fact, its row and column the numbers asked.
// A cell shows its state's mark (the delegate draws its look); its numbers are its tooltip and, in one line, what a
// screen reader reads of it.
class FactGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int stateRole = Qt::UserRole; // the cell's facts::FactState, as an int

    explicit FactGridModel(facts::FactGrid grid, QObject* parent = nullptr);

    const facts::FactGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    facts::FactGrid grid_;
};

} // namespace quorbel::progress
