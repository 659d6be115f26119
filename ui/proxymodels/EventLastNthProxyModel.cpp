/*
 * Narrows the severity-filtered events of one adapter to the newest few. The base class test runs
 * first; then the row's index among the adapter's events is weighed against their total. As that
 * total moves with insertions and removals, followSource() ties both to a new filter run.
 */
#include "EventLastNthProxyModel.h"

#include "EventListModel.h"

#include <QDebug>

namespace ProxyModels {

EventLastNthProxyModel::EventLastNthProxyModel(QObject *parent)
    : EventSortingProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            &EventLastNthProxyModel::followSource);
}

EventLastNthProxyModel::~EventLastNthProxyModel() = default;

void EventLastNthProxyModel::followSource()
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    // A row's place among the adapter's newest depends on the rows after it, which the
    // proxy's own handling of an insertion or removal does not re-test.
    const auto refilter = [this] { invalidateFilter(); };
    connect(source, &QAbstractItemModel::rowsInserted, this, refilter);
    connect(source, &QAbstractItemModel::rowsRemoved, this, refilter);
}

int EventLastNthProxyModel::lastNthCount() const
{
    return m_lastNthCount;
}

void EventLastNthProxyModel::setLastNthCount(int lastNthCount)
{
    if (m_lastNthCount == lastNthCount)
        return;
    m_lastNthCount = lastNthCount;
    emit lastNthCountChanged(lastNthCount);
    invalidate();
}

void EventLastNthProxyModel::updateElapsedTime()
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    const int role = roleOf("dateTimeElapsedString");
    if (role == -1) {
        qWarning() << "Missing role: dateTimeElapsedString. Can't update elapsed time for "
                      "EventLastNthProxyModel!";
        return;
    }
    // The empty model has returned above, since index(rows - 1, 0) would be invalid for it.
    emit dataChanged(index(0, 0), index(rows - 1, 0), {role});
}

bool EventLastNthProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!EventSortingProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    const Models::EventListModel *list = eventList();
    if (!list)
        return false;
    const QString serial = adapterSN();
    // With 25 events and a count of 10, index 15 passes (15 + 10 >= 25) and index 14 does not. The
    // sum is 64 bits wide, so a huge count can't overflow int.
    return qint64(list->adapterEventIndex(sourceRow, serial)) + m_lastNthCount >=
           list->adapterEventCount(serial);
}

} // namespace ProxyModels
