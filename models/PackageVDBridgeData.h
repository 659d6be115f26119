/*
 * Declares the property view of one array, through which QML and C++ read and change its values. A
 * stored value has a getter, a setter and a change signal, tied together by its Q_PROPERTY line.
 * The text properties are read-only and reuse the signal of the value they describe, so a binding
 * on the text is evaluated again when that value is announced. The values themselves sit in a
 * separate private class reached through d(), and the feature list can be read here but not set.
 */
#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

// A forward declaration is enough, because the header only names the class in a pointer and in a
// unique_ptr parameter. Fields can be added to the private without changing this header; code that
// creates a private needs its full definition.
class PackageVDBridgeDataPrivate;

// One array as the "PackageVD" element of an array answer describes it. Capacities are held
// in bytes. vdStatus reads the reported status: a RAID 0 array reports "initialized" for a stored
// "not initialized" and "not initialized" for any other stored status; the setter, the
// comparison and the stored form use the stored status.
class PackageVDBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(qulonglong available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(
            int bgaPercentage READ bgaPercentage WRITE setBgaPercentage NOTIFY bgaPercentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType bgaStatus READ bgaStatus WRITE setBgaStatus NOTIFY
                       bgaStatusChanged)
    Q_PROPERTY(int diskBlock READ diskBlock WRITE setDiskBlock NOTIFY diskBlockChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPdCache NOTIFY pdCacheChanged)
    Q_PROPERTY(int pdCount READ pdCount WRITE setPdCount NOTIFY pdCountChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)
    Q_PROPERTY(qulonglong size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)
    Q_PROPERTY(EnumTypes::StripeSizeType stripeSize READ stripeSize WRITE setStripeSize NOTIFY
                       stripeSizeChanged)
    Q_PROPERTY(
            QList<int> targetDisks READ targetDisks WRITE setTargetDisks NOTIFY targetDisksChanged)
    Q_PROPERTY(EnumTypes::RAIDType targetRaid READ targetRaid WRITE setTargetRaid NOTIFY
                       targetRAIDChanged)
    Q_PROPERTY(qulonglong targetSize READ targetSize WRITE setTargetSize NOTIFY targetSizeChanged)
    Q_PROPERTY(qulonglong used READ used WRITE setUsed NOTIFY usedChanged)
    Q_PROPERTY(EnumTypes::VDBGAType vdBGA READ vdBGA WRITE setVdBGA NOTIFY vdBGAChanged)
    Q_PROPERTY(EnumTypes::VDCacheType vdCache READ vdCache WRITE setVdCache NOTIFY vdCacheChanged)
    Q_PROPERTY(
            EnumTypes::VDStatusType vdStatus READ vdStatus WRITE setVdStatus NOTIFY vdStatusChanged)
    Q_PROPERTY(bool encrypted READ encrypted WRITE setEncrypted NOTIFY encryptedChanged)
    Q_PROPERTY(QString bgaStatusDescription READ bgaStatusDescription NOTIFY bgaStatusChanged)
    Q_PROPERTY(QString pdCacheDescription READ pdCacheDescription NOTIFY pdCacheChanged)
    Q_PROPERTY(QString raidDescription READ raidDescription NOTIFY raidChanged)
    Q_PROPERTY(QString sizeStr READ sizeStr NOTIFY sizeChanged)
    Q_PROPERTY(QString stripeSizeDescription READ stripeSizeDescription NOTIFY stripeSizeChanged)
    Q_PROPERTY(QString targetRaidDescription READ targetRaidDescription NOTIFY targetRAIDChanged)
    Q_PROPERTY(QString vdBGADescription READ vdBGADescription NOTIFY vdBGAChanged)
    Q_PROPERTY(QString vdCacheDescription READ vdCacheDescription NOTIFY vdCacheChanged)
    Q_PROPERTY(QString vdStatusDescription READ vdStatusDescription NOTIFY vdStatusChanged)

public:
    // Plain consecutive numbers, not bit masks: 3 is a feature of its own and not 1 and 2
    // combined. A set of features is therefore held as a list, and values must not be joined with
    // the bitwise or.
    enum Feature {
        FeatureAddSpareDrive = 0,
        FeatureBGAControl = 1,
        // Decides whether vdBGADescription adds the percentage to its text.
        FeatureBGAPercentage = 2,
        FeatureConsistencyCheck = 3,
        FeatureConsistencyCheckAndFix = 4,
        FeatureDeleteArray = 5,
        FeatureDiskBlock = 6,
        FeatureInitialization = 7,
        FeatureMigration = 8,
        FeatureModifyArray = 9,
        FeatureName = 10,
        FeaturePDCache = 11,
        FeatureRebuild = 12,
        FeatureStripeSize = 13,
        FeatureVDCache = 14,
        FeatureVDInitializedState = 15,
    };
    // Registers the names with the meta-object system, so they can be looked up at run time; the
    // macro has to come after the enum.
    Q_ENUM(Feature)

    explicit PackageVDBridgeData(QObject *parent = nullptr);

    // "PackageVD"
    static QString elementName();

    // Capacities use 64 bits in C++, but QML turns them into JavaScript numbers, which are exact
    // only up to 9007199254740992 (2 to the power of 53).
    qulonglong available() const;
    void setAvailable(qulonglong value);
    int bgaPercentage() const;
    void setBgaPercentage(int value);
    EnumTypes::BGAStatusType bgaStatus() const;
    void setBgaStatus(EnumTypes::BGAStatusType value);
    int diskBlock() const;
    void setDiskBlock(int value);
    QList<int> disks() const;
    void setDisks(const QList<int> &value);
    int id() const;
    void setId(int value);
    QString name() const;
    void setName(const QString &value);
    EnumTypes::PDCacheType pdCache() const;
    void setPdCache(EnumTypes::PDCacheType value);
    int pdCount() const;
    void setPdCount(int value);
    EnumTypes::RAIDType raid() const;
    void setRaid(EnumTypes::RAIDType value);
    qulonglong size() const;
    void setSize(qulonglong value);
    QList<int> spareDisks() const;
    void setSpareDisks(const QList<int> &value);
    EnumTypes::StripeSizeType stripeSize() const;
    void setStripeSize(EnumTypes::StripeSizeType value);
    // The target values are stored apart from disks, raid and size; setting them leaves the
    // current ones as they are.
    QList<int> targetDisks() const;
    void setTargetDisks(const QList<int> &value);
    EnumTypes::RAIDType targetRaid() const;
    void setTargetRaid(EnumTypes::RAIDType value);
    qulonglong targetSize() const;
    void setTargetSize(qulonglong value);
    qulonglong used() const;
    void setUsed(qulonglong value);
    EnumTypes::VDBGAType vdBGA() const;
    void setVdBGA(EnumTypes::VDBGAType value);
    EnumTypes::VDCacheType vdCache() const;
    void setVdCache(EnumTypes::VDCacheType value);
    // May differ from the value last passed to setVdStatus, as the class comment describes; it is
    // worked out from raid at each call.
    EnumTypes::VDStatusType vdStatus() const;
    void setVdStatus(EnumTypes::VDStatusType value);
    bool encrypted() const;
    void setEncrypted(bool value);

    // The texts are computed on demand and not stored, so they cannot fall behind the values, and
    // a caller that needs one repeatedly may keep its own copy.
    QString bgaStatusDescription() const;
    QString pdCacheDescription() const;
    QString raidDescription() const;
    QString sizeStr() const;
    QString stripeSizeDescription() const;
    QString targetRaidDescription() const;
    QString vdBGADescription() const;
    QString vdCacheDescription() const;
    QString vdStatusDescription() const;

    // Neither a property nor invokable, so QML cannot call these two through this class; they
    // serve C++ callers.
    QList<Feature> features() const;
    bool hasFeature(Feature feature) const;

signals:
    void availableChanged();
    void bgaPercentageChanged();
    void bgaStatusChanged();
    void diskBlockChanged();
    void disksChanged();
    void idChanged();
    void nameChanged();
    void pdCacheChanged();
    void pdCountChanged();
    void raidChanged();
    // Also the notification for sizeStr. Signals named by two properties, like this one, must be
    // kept when either property is changed.
    void sizeChanged();
    void spareDisksChanged();
    void stripeSizeChanged();
    void targetDisksChanged();
    void targetRAIDChanged();
    void targetSizeChanged();
    void usedChanged();
    void vdBGAChanged();
    void vdCacheChanged();
    void vdStatusChanged();
    void encryptedChanged();
    // No property of this class names this signal as its NOTIFY, so a listener has to connect to
    // it directly.
    void featuresChanged();

protected:
    // For derived classes whose private extends PackageVDBridgeDataPrivate. The private should not
    // be null, since the getters use it without a check.
    PackageVDBridgeData(std::unique_ptr<PackageVDBridgeDataPrivate> d, QObject *parent);

private:
    // Hides the cast from the base's pointer type; a derived class with its own private needs an
    // accessor of its own to reach the added fields.
    PackageVDBridgeDataPrivate *d() const;
};

} // namespace Models
