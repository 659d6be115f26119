#pragma once

#include "PackageVDBridgeData.h"

#include <memory>

namespace Models {

class PackageVDItemPrivate;

// One row of the array list: the array record with status texts, status flags, one support flag
// per operation and the capacity distribution from a "VDDistribution" answer. The derived values
// use the stored status as read from the element, not the reported one. GUI thread only.
class PackageVDItem : public PackageVDBridgeData
{
    Q_OBJECT
    Q_PROPERTY(QString vdConsistentStatusDescription READ vdConsistentStatusDescription NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(QString vdExtendedConsistentStatusDescription READ
                       vdExtendedConsistentStatusDescription NOTIFY helperStatusChanged)
    Q_PROPERTY(int missingDiskCount READ missingDiskCount NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isNoProtection READ isNoProtection NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isBroken READ isBroken NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMountViaUSBConnection READ supportMountViaUSBConnection NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(qulonglong vdDistributionAvailable READ vdDistributionAvailable WRITE
                       setVdDistributionAvailable NOTIFY vdDistributionAvailableChanged)
    Q_PROPERTY(qulonglong vdDistributionBackup READ vdDistributionBackup WRITE
                       setVdDistributionBackup NOTIFY vdDistributionBackupChanged)
    Q_PROPERTY(qulonglong vdDistributionUnused READ vdDistributionUnused WRITE
                       setVdDistributionUnused NOTIFY vdDistributionUnusedChanged)
    Q_PROPERTY(bool supportAddSpareDrive READ supportAddSpareDrive NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportConsistencyCheck READ supportConsistencyCheck NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportConsistencyCheckAndFix READ supportConsistencyCheckAndFix NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(bool supportDeleteArray READ supportDeleteArray NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportDiskBlock READ supportDiskBlock NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportInitialization READ supportInitialization NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMigration READ supportMigration NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportModifyArray READ supportModifyArray NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportName READ supportName NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPDCache READ supportPDCache NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportRebuild READ supportRebuild NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportStripeSize READ supportStripeSize NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportUpgrade READ supportUpgrade NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportVDCache READ supportVDCache NOTIFY helperStatusChanged)

public:
    using Ptr = std::shared_ptr<PackageVDItem>;

    explicit PackageVDItem(QObject *parent = nullptr);

    // Reads a "VDDistribution" answer of this array: true when it equals the last accepted one
    // or was accepted; false (nothing changes) when it does not parse, names another element,
    // has no children or belongs to another array.
    bool parseVDDistribution(const QString &xml);
    QString vdDistributionXml() const;

    QString vdConsistentStatusDescription() const;
    QString vdExtendedConsistentStatusDescription() const;
    int missingDiskCount() const;
    bool isNoProtection() const;
    bool isBroken() const;
    bool supportMountViaUSBConnection() const;
    qulonglong vdDistributionAvailable() const;
    void setVdDistributionAvailable(qulonglong value);
    qulonglong vdDistributionBackup() const;
    void setVdDistributionBackup(qulonglong value);
    qulonglong vdDistributionUnused() const;
    void setVdDistributionUnused(qulonglong value);
    bool supportAddSpareDrive() const;
    bool supportBGAControl() const;
    bool supportBGAPercentage() const;
    bool supportConsistencyCheck() const;
    bool supportConsistencyCheckAndFix() const;
    bool supportDeleteArray() const;
    bool supportDiskBlock() const;
    bool supportInitialization() const;
    bool supportMigration() const;
    bool supportModifyArray() const;
    bool supportName() const;
    bool supportPDCache() const;
    bool supportRebuild() const;
    bool supportStripeSize() const;
    bool supportUpgrade() const;
    bool supportVDCache() const;

    // The status as read from the element (vdStatus reports a RAID 0 array's differently).
    EnumTypes::VDStatusType storedStatus() const;

signals:
    void helperStatusChanged();
    void vdDistributionAvailableChanged();
    void vdDistributionBackupChanged();
    void vdDistributionUnusedChanged();

private:
    PackageVDItemPrivate *d() const;
    // Whether a status text does not depend on level and status: while a background task runs
    // (*text is its text, empty for a task value not known) or for an offline array ("RAID
    // broken").
    bool statusTextOverridden(QString *text) const;
    // The feature is offered, the array is redundant (a known level other than RAID 0) and no
    // background task runs on it.
    bool redundantAndIdle(Feature feature) const;
    bool supportCheck(Feature feature) const;
};

} // namespace Models
