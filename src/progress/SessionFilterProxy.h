#pragma once

#include "progress/logic/SessionFilter.h"

#include <QSortFilterProxyModel>

namespace quorbel::progress {

class SessionTableModel;

// The sessions the filter takes, sorted by the column the user chose (by value, not by text: SessionTableModel).
class SessionFilterProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SessionFilterProxy(SessionTableModel& sessions, QObject* parent = nullptr);

    void setFilter(SessionFilter filter);
    const SessionFilter& filter() const { return filter_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SessionTableModel& sessions_;
    SessionFilter filter_;
};

} // namespace quorbel::progress
