/*
 * Narrows the disk list to the rows that belong to one array, either because their id is in one of
 * three lists or because they report its number themselves. The four properties are the whole
 * state of the filter. Each setter ignores an equal value, otherwise stores it, refilters and then
 * signals, while filterAcceptsRow combines all four.
 */
#include "ArrayTemplatePDFilterProxyModel.h"

#include "PDListModel.h"

namespace ProxyModels {

ArrayTemplatePDFilterProxyModel::ArrayTemplatePDFilterProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
}

ArrayTemplatePDFilterProxyModel::~ArrayTemplatePDFilterProxyModel() = default;

int ArrayTemplatePDFilterProxyModel::packageVDID() const
{
    return m_packageVDID;
}

void ArrayTemplatePDFilterProxyModel::setPackageVDID(int packageVDID)
{
    if (m_packageVDID == packageVDID)
        return;
    m_packageVDID = packageVDID;
    // Refiltering comes before the signal, so a handler of packageVDIDChanged already sees the new
    // rows.
    invalidateFilter();
    emit packageVDIDChanged();
}

QList<int> ArrayTemplatePDFilterProxyModel::targetDisks() const
{
    return m_targetDisks;
}

void ArrayTemplatePDFilterProxyModel::setTargetDisks(const QList<int> &targetDisks)
{
    if (m_targetDisks == targetDisks)
        return;
    m_targetDisks = targetDisks;
    invalidateFilter();
    emit targetDisksChanged();
}

QList<int> ArrayTemplatePDFilterProxyModel::disks() const
{
    return m_disks;
}

void ArrayTemplatePDFilterProxyModel::setDisks(const QList<int> &disks)
{
    if (m_disks == disks)
        return;
    m_disks = disks;
    invalidateFilter();
    emit disksChanged();
}

QList<int> ArrayTemplatePDFilterProxyModel::spareDisks() const
{
    return m_spareDisks;
}

void ArrayTemplatePDFilterProxyModel::setSpareDisks(const QList<int> &spareDisks)
{
    if (m_spareDisks == spareDisks)
        return;
    m_spareDisks = spareDisks;
    invalidateFilter();
    emit spareDisksChanged();
}

bool ArrayTemplatePDFilterProxyModel::filterAcceptsRow(int sourceRow,
                                                       const QModelIndex &sourceParent) const
{
    const QVariant id = sourceValue(sourceRow, sourceParent, "id");
    // An invalid variant converts to 0, so without this check such a row would match a listed disk
    // 0.
    if (!id.isValid())
        return false;
    const int disk = id.toInt();
    // Being listed is enough: with packageVDID 2, disk 7 in spareDisks shows even if its row
    // reports array 3.
    if (m_targetDisks.contains(disk) || m_disks.contains(disk) || m_spareDisks.contains(disk))
        return true;
    const QVariant array = sourceValue(sourceRow, sourceParent, "packageVDID");
    // The validity check keeps a row without an array number from counting as array 0.
    return array.isValid() && array.toInt() == m_packageVDID;
}

} // namespace ProxyModels
