/*
 * Passes filtering and sorting of the session table on to SessionTableModel, which has the values
 * and caches.
 */
#include "progress/SessionFilterProxy.h"

#include "progress/SessionTableModel.h"

namespace quorbel::progress {

SessionFilterProxy::SessionFilterProxy(SessionTableModel& sessions, QObject* parent)
    : QSortFilterProxyModel(parent), sessions_(sessions)
{
    setSourceModel(&sessions);
    // Changes in the source do not re-sort or refilter by themselves; setFilter() asks for the
    // filtering.
    setDynamicSortFilter(false);
}

void SessionFilterProxy::setFilter(SessionFilter filter)
{
    filter_ = std::move(filter);
    invalidateRowsFilter();
}

bool SessionFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sessions_.accepts(sourceRow, filter_);
}

bool SessionFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return sessions_.lessThan(left.row(), right.row(), left.column());
}

} // namespace quorbel::progress
