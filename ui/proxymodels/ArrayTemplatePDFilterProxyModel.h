#pragma once

#include "AbstractSortFilterProxyModel.h"

#include <QList>

namespace ProxyModels {

// The disks of one array: those listed in targetDisks, disks or spareDisks (what the array is
// about to take or holds as spares), and every disk whose "packageVDID" is packageVDID.
// Source: the disk list.
class ArrayTemplatePDFilterProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(
            QList<int> targetDisks READ targetDisks WRITE setTargetDisks NOTIFY targetDisksChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)

public:
    explicit ArrayTemplatePDFilterProxyModel(QObject *parent = nullptr);
    ~ArrayTemplatePDFilterProxyModel() override;

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    QList<int> targetDisks() const;
    void setTargetDisks(const QList<int> &targetDisks);
    QList<int> disks() const;
    void setDisks(const QList<int> &disks);
    QList<int> spareDisks() const;
    void setSpareDisks(const QList<int> &spareDisks);

signals:
    void packageVDIDChanged();
    void targetDisksChanged();
    void disksChanged();
    void spareDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_packageVDID = -1;
    QList<int> m_targetDisks;
    QList<int> m_disks;
    QList<int> m_spareDisks;
};

} // namespace ProxyModels
