/*
 * Keeps only the rows of the shared disk list whose "isFree" value converts to true; an invalid
 * value hides the row.
 */
#include "FreePDFilterProxyModel.h"

#include "PDListModel.h"

namespace ProxyModels {

FreePDFilterProxyModel::FreePDFilterProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
}

FreePDFilterProxyModel::~FreePDFilterProxyModel() = default;

bool FreePDFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceValue(sourceRow, sourceParent, "isFree").toBool();
}

} // namespace ProxyModels
