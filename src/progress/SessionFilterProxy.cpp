#include "progress/SessionFilterProxy.h"

#include "progress/SessionTableModel.h"

namespace quorbel::progress {

SessionFilterProxy::SessionFilterProxy(SessionTableModel& sessions, QObject* parent)
    : QSortFilterProxyModel(parent), sessions_(sessions)
{
    setSourceModel(&sessions);
    setSortRole(SessionTableModel::sortRole);
    setSortLocaleAware(true);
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

} // namespace quorbel::progress
