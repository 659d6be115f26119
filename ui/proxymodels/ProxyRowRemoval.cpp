/*
 * Translates a block of view rows into source rows and deletes those from the source model, bottom
 * up and in batches.
 */
#include "ProxyRowRemoval.h"

#include <QSortFilterProxyModel>
#include <QVector>

#include <algorithm>
#include <functional>

namespace ProxyModels {

bool removeProxyRows(QSortFilterProxyModel &proxy, int row, int count)
{
    QAbstractItemModel *source = proxy.sourceModel();
    // The sum is taken in 64 bits, so a huge count cannot overflow int and slip past the range
    // check.
    if (!source || count < 1 || row < 0 || qint64(row) + count > proxy.rowCount())
        return false;
    QVector<int> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QModelIndex mapped = proxy.mapToSource(proxy.index(row + i, 0));
        if (!mapped.isValid())
            return false;
        rows.append(mapped.row());
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool removed = true;
    int i = 0;
    // View rows mapped to source rows 7, 2, 6 and 3 sort to 7, 6, 3, 2 and give removeRows(6, 2),
    // then removeRows(2, 2).
    while (i < rows.size()) {
        // rows[i] is the highest row of a run that goes down to rows[j - 1].
        int j = i + 1;
        while (j < rows.size() && rows.at(j) == rows.at(j - 1) - 1)
            ++j;
        const int first = rows.at(j - 1);
        if (!source->removeRows(first, j - i))
            removed = false;
        i = j;
    }
    return removed;
}

} // namespace ProxyModels
