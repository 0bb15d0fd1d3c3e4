#pragma once

#include "history/SessionFilter.h"

#include <QSortFilterProxyModel>

namespace quorbel::progress {

class SessionTableModel;

// The sessions the filter takes, sorted by the column the user chose (by value, not by text).
class SessionFilterProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SessionFilterProxy(SessionTableModel& sessions, QObject* parent = nullptr);

    void setFilter(history::SessionFilter filter);
    const history::SessionFilter& filter() const { return filter_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SessionTableModel& sessions_;
    history::SessionFilter filter_;
};

} // namespace quorbel::progress
