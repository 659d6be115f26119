/*
 * Narrows the shared disk list to the free dedicated spares whose id is in a list supplied by the
 * caller. Each row is tested by status first and by id second, and a changed list re-runs the
 * filter.
 */
#include "DedicatedSpareFreeFilterProxyModel.h"

#include "EnumTypes.h"
#include "PDListModel.h"
#include "VariantCompare.h"

namespace ProxyModels {

DedicatedSpareFreeFilterProxyModel::DedicatedSpareFreeFilterProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
}

DedicatedSpareFreeFilterProxyModel::~DedicatedSpareFreeFilterProxyModel() = default;

QList<int> DedicatedSpareFreeFilterProxyModel::spareDisks() const
{
    return m_spareDisks;
}

void DedicatedSpareFreeFilterProxyModel::setSpareDisks(const QList<int> &spareDisks)
{
    // An equal list returns early, so writing the same ids again causes neither a re-filter nor a
    // signal.
    if (m_spareDisks == spareDisks)
        return;
    m_spareDisks = spareDisks;
    invalidateFilter();
    emit spareDisksChanged();
}

bool DedicatedSpareFreeFilterProxyModel::filterAcceptsRow(int sourceRow,
                                                          const QModelIndex &sourceParent) const
{
    const QVariant status = sourceValue(sourceRow, sourceParent, "pdStatus");
    const bool freeDedicated =
            compareVariants(status, int(EnumTypes::PDStatus_DedicatedSpareFree)) ==
                    VariantOrder::Equal ||
            compareVariants(status, int(EnumTypes::PDStatus_MediaPatrol_DedicatedSpareFree)) ==
                    VariantOrder::Equal;
    if (!freeDedicated)
        return false;
    // An invalid id would convert to 0 and could match a listed disk 0, so validity is tested
    // first.
    const QVariant id = sourceValue(sourceRow, sourceParent, "id");
    return id.isValid() && m_spareDisks.contains(id.toInt());
}

} // namespace ProxyModels
