/*
 * Shows the arrays for which one chosen boolean role is true. The role is given by name but stored
 * as a number, which filterAcceptsRow uses to read each source row.
 */
#include "AvailablePackageVDTargetFilter.h"

#include "PackageVDListModel.h"

namespace ProxyModels {

AvailablePackageVDTargetFilter::AvailablePackageVDTargetFilter(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PackageVDListModel::instance(nullptr, nullptr));
}

AvailablePackageVDTargetFilter::~AvailablePackageVDTargetFilter() = default;

QString AvailablePackageVDTargetFilter::targetRole() const
{
    // Number -1 has no entry in the role table, so an unset role reads back as an empty string.
    return QString::fromUtf8(roleNames().value(m_targetRole));
}

void AvailablePackageVDTargetFilter::setTargetRole(const QString &roleName)
{
    const int role = roleForName(roleName);
    // Role numbers are compared, not names; an unchanged role skips the refilter.
    if (role == m_targetRole)
        return;
    m_targetRole = role;
    invalidateFilter();
}

bool AvailablePackageVDTargetFilter::filterAcceptsRow(int sourceRow,
                                                      const QModelIndex &sourceParent) const
{
    // Without a role there is no flag to test, so the list stays empty.
    if (m_targetRole == -1)
        return false;
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex at = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (at.row() < 0)
        return false;
    return source->data(at, m_targetRole).toBool();
}

} // namespace ProxyModels
