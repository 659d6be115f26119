#pragma once

#include "AbstractSortFilterProxyModel.h"

namespace ProxyModels {

// The arrays whose row reports the flag named by targetRole (for example "supportMigration")
// true; no array before a target role is set. Source: the array list.
class AvailablePackageVDTargetFilter : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    // Written as a role name and kept as that role's number; reads back the stored role's name
    // (empty for a name the rows lack).
    Q_PROPERTY(QString targetRole READ targetRole WRITE setTargetRole)

public:
    explicit AvailablePackageVDTargetFilter(QObject *parent = nullptr);
    ~AvailablePackageVDTargetFilter() override;

    QString targetRole() const;
    void setTargetRole(const QString &roleName);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_targetRole = -1;
};

} // namespace ProxyModels
