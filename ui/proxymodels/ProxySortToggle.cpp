/*
 * Picks the next sort order from the proxy's current role and order, then applies both.
 */
#include "ProxySortToggle.h"

#include <QSortFilterProxyModel>

namespace ProxyModels {

void sortByToggling(QSortFilterProxyModel &proxy, int role, Qt::SortOrder firstOrder)
{
    Qt::SortOrder order = proxy.sortOrder();
    if (role == proxy.sortRole())
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Tested last, so that firstOrder also wins when role itself is Qt::DisplayRole.
    if (proxy.sortRole() == Qt::DisplayRole)
        order = firstOrder;
    proxy.setSortRole(role);
    proxy.sort(0, order);
}

} // namespace ProxyModels
