#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace ProxyModels {

// The disks that can rebuild array packageVDID: free global spares (status 5) and the array's
// own free dedicated spares (status 65), global spares first. spareDisks proposes one disk when
// the array misses any. Every row shows while packageVDID is negative. Source: the disk list.
class AvailablePDsForRebuildPackageVDProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(int missingDiskCount READ missingDiskCount WRITE setMissingDiskCount NOTIFY
                       availableDisksChanged)
    Q_PROPERTY(QList<int> availableDisks READ availableDisks NOTIFY availableDisksChanged)
    Q_PROPERTY(int availableDiskCount READ availableDiskCount NOTIFY availableDisksChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks NOTIFY availableDisksChanged)
    Q_PROPERTY(int spareDiskCount READ spareDiskCount NOTIFY availableDisksChanged)
    Q_PROPERTY(bool diskCountEnough READ diskCountEnough NOTIFY availableDisksChanged)

public:
    explicit AvailablePDsForRebuildPackageVDProxyModel(QObject *parent = nullptr);
    ~AvailablePDsForRebuildPackageVDProxyModel() override;

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    int missingDiskCount() const;
    void setMissingDiskCount(int missingDiskCount);

    // The "id" of every row in proxy order; empty without a source, without rows or (logged as
    // "Missing role: id") without that role.
    QList<int> availableDisks() const;
    int availableDiskCount() const;
    // The first available disk alone while the array misses disks, else empty.
    QList<int> spareDisks() const;
    int spareDiskCount() const;
    bool diskCountEnough() const;

signals:
    void packageVDIDChanged();
    void availableDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int roleOf(const QByteArray &name) const;

    int m_packageVDID = -1;
    int m_missingDiskCount = 0;
};

} // namespace ProxyModels
