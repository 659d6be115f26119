/*
 * Filters and sorts the disk list down to the spares that can rebuild one array, and derives the
 * proposal for the rebuild from the rows that remain. The getters cache nothing: spareDisks, the
 * counts and diskCountEnough all go back to availableDisks, which reads the proxy's current rows.
 * For that reason every event that can alter rows, their order or the inputs ends in
 * availableDisksChanged, the one signal that bindings on these values follow.
 */
#include "AvailablePDsForRebuildPackageVDProxyModel.h"

#include "EnumTypes.h"
#include "PDListModel.h"
#include "VariantCompare.h"

#include <QDebug>

namespace ProxyModels {

AvailablePDsForRebuildPackageVDProxyModel::AvailablePDsForRebuildPackageVDProxyModel(
        QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
    // Role names come from the source model, so the lookup has to follow setSourceModel.
    const int status = roleOf("pdStatus");
    if (status != -1)
        setFilterRole(status);
    setSortRole(status);
    setDynamicSortFilter(true);
    // A QSortFilterProxyModel keeps source order until sort is called; from then on the dynamic
    // setting re-sorts rows as their status changes.
    sort(0, Qt::AscendingOrder);
    connect(this, &QAbstractItemModel::dataChanged, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    // Another array can have other dedicated spares, so a new packageVDID also announces the
    // derived values.
    connect(this, &AvailablePDsForRebuildPackageVDProxyModel::packageVDIDChanged, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    // A spare that appears or leaves changes the candidates without any dataChanged: bindings
    // on them (the array table's "Rebuild array") must hear of it too.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this,
                &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    connect(this, &QAbstractItemModel::modelReset, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    // A new order alone can change which disk comes first, and with it spareDisks.
    connect(this, &QAbstractItemModel::layoutChanged, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
}

AvailablePDsForRebuildPackageVDProxyModel::~AvailablePDsForRebuildPackageVDProxyModel() = default;

int AvailablePDsForRebuildPackageVDProxyModel::packageVDID() const
{
    return m_packageVDID;
}

void AvailablePDsForRebuildPackageVDProxyModel::setPackageVDID(int packageVDID)
{
    if (m_packageVDID == packageVDID)
        return;
    m_packageVDID = packageVDID;
    // The filter is rerun first because the signal leads on to availableDisksChanged, whose
    // handlers read the rows.
    invalidateFilter();
    emit packageVDIDChanged();
}

int AvailablePDsForRebuildPackageVDProxyModel::missingDiskCount() const
{
    return m_missingDiskCount;
}

void AvailablePDsForRebuildPackageVDProxyModel::setMissingDiskCount(int missingDiskCount)
{
    if (m_missingDiskCount == missingDiskCount)
        return;
    m_missingDiskCount = missingDiskCount;
    invalidateFilter();
    // This is also the notify signal of missingDiskCount itself; spareDisks and diskCountEnough
    // depend on the count as well.
    emit availableDisksChanged();
}

// Reads through the proxy, so the ids arrive filtered and sorted. Set packageVDID first: while it
// is negative the filter passes every row, and every disk counts as available.
QList<int> AvailablePDsForRebuildPackageVDProxyModel::availableDisks() const
{
    const int rows = rowCount();
    if (!sourceModel() || rows == 0)
        return {};
    const int role = roleOf("id");
    if (role == -1) {
        qWarning() << "Missing role: id";
        return {};
    }
    QList<int> disks;
    disks.reserve(rows);
    for (int row = 0; row < rows; ++row)
        disks.append(data(index(row, 0), role).toInt());
    return disks;
}

int AvailablePDsForRebuildPackageVDProxyModel::availableDiskCount() const
{
    return availableDisks().size();
}

QList<int> AvailablePDsForRebuildPackageVDProxyModel::spareDisks() const
{
    if (m_missingDiskCount <= 0)
        return {};
    const QList<int> available = availableDisks();
    // With two disks missing and 7 and 9 available, the result is 7 alone.
    return available.isEmpty() ? QList<int>() : QList<int>{available.first()};
}

int AvailablePDsForRebuildPackageVDProxyModel::spareDiskCount() const
{
    return spareDisks().size();
}

bool AvailablePDsForRebuildPackageVDProxyModel::diskCountEnough() const
{
    // True when nothing is missing; otherwise a single available disk satisfies it, whatever the
    // missing count.
    return m_missingDiskCount <= 0 || !availableDisks().isEmpty();
}

bool AvailablePDsForRebuildPackageVDProxyModel::filterAcceptsRow(
        int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_packageVDID < 0)
        return true;
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex at = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (at.row() < 0)
        return false;
    const int status = roleOf("pdStatus");
    // A missing role lets the row through with a warning instead of emptying the list.
    if (status == -1) {
        qWarning() << "Missing filtering role: pdStatus";
        return true;
    }
    const int array = roleOf("packageVDID");
    if (array == -1) {
        qWarning() << "Missing filtering role: packageVDID";
        return true;
    }
    const QVariant value = source->data(at, status);
    // A free global spare serves any array, so its own array number is not looked at.
    if (compareVariants(value, int(EnumTypes::PDStatus_GlobalSpareFree)) == VariantOrder::Equal)
        return true;
    // For packageVDID 2, a free dedicated spare of array 2 passes and one of array 3 does not.
    if (compareVariants(value, int(EnumTypes::PDStatus_DedicatedSpareFree)) == VariantOrder::Equal)
        return source->data(at, array).toInt() == m_packageVDID;
    return false;
}

bool AvailablePDsForRebuildPackageVDProxyModel::lessThan(const QModelIndex &left,
                                                         const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    // Compares the status values, so the global spares (5) sort ahead of the dedicated ones (65)
    // and availableDisks().first() prefers a global one.
    return variantLess(source->data(left, sortRole()), source->data(right, sortRole()));
}

int AvailablePDsForRebuildPackageVDProxyModel::roleOf(const QByteArray &name) const
{
    // Searches the role table by name; -1 means that no role has it, which availableDisks and
    // filterAcceptsRow test for.
    return roleNames().key(name, -1);
}

} // namespace ProxyModels
