#pragma once

#include "AbstractSortFilterProxyModel.h"

#include <QList>

namespace ProxyModels {

// The free dedicated spares (status 65 or 97) among the disks listed in spareDisks.
// Source: the disk list.
class DedicatedSpareFreeFilterProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)

public:
    explicit DedicatedSpareFreeFilterProxyModel(QObject *parent = nullptr);
    ~DedicatedSpareFreeFilterProxyModel() override;

    QList<int> spareDisks() const;
    void setSpareDisks(const QList<int> &spareDisks);

signals:
    void spareDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<int> m_spareDisks;
};

} // namespace ProxyModels
