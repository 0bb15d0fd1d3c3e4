#pragma once

#include "progress/logic/ClassTable.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace quorbel::progress {

// The class table (progressTable): a row a child, then the class's row, read as "who needs help with what". The
// display role is the text shown, the sort role the value sorted by (none sorts first).
class ClassTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Child, Sessions, Questions, FirstPick, Change, Practised, NeedsPractice, ColumnCount };
    static constexpr int sortRole = Qt::UserRole;
    // True on the class's row.
    static constexpr int classRowRole = Qt::UserRole + 1;

    explicit ClassTableModel(QObject* parent = nullptr);

    void showTable(ClassTable table);
    const ClassTable& table() const { return table_; }
    // The row's child; empty for the class's row.
    QString childAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ClassRow& rowAt(int row) const;

    ClassTable table_;
};

// The children's rows sorted by the column chosen, the class's row always last.
class ClassTableProxy final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// "1 h 05 min", "35 min": the time practised.
QString practisedText(std::int64_t ms);
// The facts that need practice, with how often each was missed: "7 × 8 (missed 5 of 5), 6 × 7 (missed 4 of 4)"; of
// the class, for how many children: "7 × 8 (4 children)".
QString needingText(const std::vector<NeedingFact>& facts, bool ofTheClass);

} // namespace quorbel::progress
