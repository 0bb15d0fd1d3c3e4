/*
 * Answers a table view's questions from one grid of facts, taken over at construction and not
 * changed afterwards, so the model has no change signals to send. The view asks for a role, and
 * the cell's look, text or raw state is worked out from its summary at that moment. Headers come
 * from the grid's own row and column numbers, worded by its operation.
 */
#include "progress/FactGridModel.h"

#include "progress/FactStateLook.h"
#include "progress/FactTexts.h"

namespace quorbel::progress {

FactGridModel::FactGridModel(facts::FactGrid grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(std::move(grid))
{
}

int FactGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(grid_.rows.size());
}

int FactGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(grid_.columns.size());
}

QVariant FactGridModel::data(const QModelIndex& index, int role) const
{
    // Checked before the casts to size_t below, so that the grid is asked only for cells it has.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const facts::FactSummary& cell =
        grid_.at(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
    switch (role) {
    case Qt::DisplayRole:
        return lookOf(cell.state).mark;
    case Qt::ToolTipRole:
        return factLines(cell).join(u'\n');
    case Qt::AccessibleTextRole:
        return factLines(cell).join(tr("; "));
    case stateRole:
        return static_cast<int>(cell.state);
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        return {};
    }
}

QVariant FactGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto& side = orientation == Qt::Vertical ? grid_.rows : grid_.columns;
    if (section < 0 || section >= static_cast<int>(side.size())) {
        return {};
    }
    // In a division grid the row is the quotient, not the first number: row 7, column 8 stands for
    // 56 divided by 8, announced as "quotient 7" and "divided by 8".
    const bool division = grid_.operation == Operation::Division;
    switch (role) {
    case Qt::DisplayRole:
        return side[static_cast<std::size_t>(section)];
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (orientation == Qt::Vertical) {
            return division ? tr("quotient %1").arg(side[static_cast<std::size_t>(section)])
                            : tr("first number %1").arg(side[static_cast<std::size_t>(section)]);
        }
        return division ? tr("divided by %1").arg(side[static_cast<std::size_t>(section)])
                        : tr("second number %1").arg(side[static_cast<std::size_t>(section)]);
    default:
        return {};
    }
}

} // namespace quorbel::progress
