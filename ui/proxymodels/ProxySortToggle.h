#pragma once

#include <Qt>

class QSortFilterProxyModel;

namespace ProxyModels {

// Sorts proxy column 0 by role: choosing the current sort role again flips the order, another
// role keeps it, and a proxy never sorted before (sort role still Qt::DisplayRole) takes
// firstOrder.
void sortByToggling(QSortFilterProxyModel &proxy, int role, Qt::SortOrder firstOrder);

} // namespace ProxyModels
