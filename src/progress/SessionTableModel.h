#pragma once

#include "progress/logic/HistoryCollection.h"
#include "progress/logic/SessionFilter.h"

#include <QAbstractTableModel>

#include <chrono>
#include <vector>

namespace quorbel::progress {

// The sessions of a collection as the list shows them, one row each, in the collection's order (newest first).
// The display role is the text shown; the sort role (Qt::UserRole) the value sorted by: numbers and times as numbers.
class SessionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Started,
        Name,
        Operations,
        Range,
        Questions,
        RightFirstTry,
        Percentage,
        Grade,
        Time,
        Outcome,
        ColumnCount
    };
    static constexpr int sortRole = Qt::UserRole;

    explicit SessionTableModel(QObject* parent = nullptr);

    // Shows the collection's sessions; the collection must outlive the model or the next call.
    void showSessions(const HistoryCollection& collection);

    const CollectedSession& sessionAt(int row) const { return *sessions_.at(static_cast<std::size_t>(row)); }
    bool accepts(int row, const SessionFilter& filter) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(const history::SessionRecord& session, int row, int column) const;
    QVariant sortValue(const history::SessionRecord& session, int column) const;

    std::vector<const CollectedSession*> sessions_;
    std::vector<std::chrono::year_month_day> startDates_;
    std::vector<QString> startTexts_;
};

} // namespace quorbel::progress
