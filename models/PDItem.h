#pragma once

#include "PDBridgeData.h"

#include <memory>

namespace Models {

class PDItemPrivate;

// One row of the disk list: the disk record with a text of its feature bits, flags that sort its
// status into the groups the pages use, and one support flag per disk operation. GUI thread only.
class PDItem : public PDBridgeData
{
    Q_OBJECT
    Q_PROPERTY(QString featureString READ featureString NOTIFY featureStringChanged)
    Q_PROPERTY(bool mediaPatrolRunningOnDrive READ mediaPatrolRunningOnDrive NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isSmartChecking READ isSmartChecking NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isDedicatedSpare READ isDedicatedSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isGlobalSpare READ isGlobalSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isSpare READ isSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isAssigned READ isAssigned NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isArrayTemplate READ isArrayTemplate NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isFree READ isFree NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isEncrypted READ isEncrypted NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMediaPatrol READ supportMediaPatrol NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMigration READ supportMigration NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPerformanceControl READ supportPerformanceControl NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(bool supportSMARTStatus READ supportSMARTStatus NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportSpare READ supportSpare NOTIFY helperStatusChanged)

public:
    using Ptr = std::shared_ptr<PDItem>;

    explicit PDItem(QObject *parent = nullptr);

    // A new row (owned by the caller) with the source's parent and a copy of its private; null
    // for a null source.
    static PDItem *clone(const PDItem *source);

    Q_INVOKABLE bool hasPDFeature(EnumTypes::PDFeatureType feature) const;

    QString featureString() const;
    bool mediaPatrolRunningOnDrive() const;
    bool isOffline() const;
    bool isOnline() const;
    bool isSmartChecking() const;
    bool isDedicatedSpare() const;
    bool isGlobalSpare() const;
    bool isSpare() const;
    bool isAssigned() const;
    bool isArrayTemplate() const;
    bool isFree() const;
    bool isEncrypted() const;
    bool supportBGAControl() const;
    bool supportBGAPercentage() const;
    bool supportMediaPatrol() const;
    bool supportMigration() const;
    bool supportPerformanceControl() const;
    bool supportSMARTStatus() const;
    bool supportSpare() const;

    // The size in whole decimal gigabytes, rounded from whole megabytes.
    quint64 sizeInWholeGigabytes() const;

signals:
    void featureStringChanged();
    void helperStatusChanged();

protected:
    PDItem(std::unique_ptr<PDItemPrivate> d, QObject *parent);

private:
    PDItemPrivate *d() const;
    bool statusIn(std::initializer_list<int> statuses) const;
};

} // namespace Models
