/*
 * Keeps the rows of the shared disk list flagged as global spares and not as assigned; an invalid
 * "isAssigned" converts to false, so it does not hide a spare.
 */
#include "GlobalSpareProxyModel.h"

#include "PDListModel.h"

namespace ProxyModels {

GlobalSpareProxyModel::GlobalSpareProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
}

GlobalSpareProxyModel::~GlobalSpareProxyModel() = default;

bool GlobalSpareProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceValue(sourceRow, sourceParent, "isGlobalSpare").toBool() &&
           !sourceValue(sourceRow, sourceParent, "isAssigned").toBool();
}

} // namespace ProxyModels
