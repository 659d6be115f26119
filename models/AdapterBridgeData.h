#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class AdapterBridgeDataPrivate;

// One enclosure (adapter) as the "Adapter" element of an adapter answer describes it. The
// adapter row derives from it; the adapter-settings backup stores one in its stored form.
// vendor and subVendor hold the document's decimal text and read back as "0x" and at least four
// upper-case hexadecimal digits.
class AdapterBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::AdapterLinkType adapterLinkType READ adapterLinkType WRITE
                       setAdapterLinkType NOTIFY adapterLinkTypeChanged)
    Q_PROPERTY(bool alarmStatus READ alarmStatus WRITE setAlarmStatus NOTIFY alarmStatusChanged)
    Q_PROPERTY(bool autoRebuild READ autoRebuild WRITE setAutoRebuild NOTIFY autoRebuildChanged)
    Q_PROPERTY(QString bootLoader READ bootLoader WRITE setBootLoader NOTIFY bootLoaderChanged)
    Q_PROPERTY(int device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(int diskCheckSpeed READ diskCheckSpeed WRITE setDiskCheckSpeed NOTIFY
                       diskCheckSpeedChanged)
    Q_PROPERTY(QString driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString firmware READ firmware WRITE setFirmware NOTIFY firmwareChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int initSpeed READ initSpeed WRITE setInitSpeed NOTIFY initSpeedChanged)
    Q_PROPERTY(bool lowPowerMode READ lowPowerMode WRITE setLowPowerMode NOTIFY lowPowerModeChanged)
    Q_PROPERTY(int maxParityDisks READ maxParityDisks WRITE setMaxParityDisks NOTIFY
                       maxParityDisksChanged)
    Q_PROPERTY(int maxPD READ maxPD WRITE setMaxPD NOTIFY maxPDChanged)
    Q_PROPERTY(int migrateSpeed READ migrateSpeed WRITE setMigrateSpeed NOTIFY migrateSpeedChanged)
    Q_PROPERTY(QString nxpVersion READ nxpVersion WRITE setNxpVersion NOTIFY nxpVersionChanged)
    Q_PROPERTY(int portCount READ portCount WRITE setPortCount NOTIFY portCountChanged)
    Q_PROPERTY(int rebuildSpeed READ rebuildSpeed WRITE setRebuildSpeed NOTIFY rebuildSpeedChanged)
    Q_PROPERTY(QString revision READ revision WRITE setRevision NOTIFY revisionChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(bool smartPoll READ smartPoll WRITE setSmartPoll NOTIFY smartPollChanged)
    Q_PROPERTY(EnumTypes::SubDeviceType subDevice READ subDevice WRITE setSubDevice NOTIFY
                       subDeviceChanged)
    Q_PROPERTY(QString subVendor READ subVendor WRITE setSubVendor NOTIFY subVendorChanged)
    Q_PROPERTY(QList<EnumTypes::RAIDType> supportRAIDMode READ supportRAIDMode WRITE
                       setSupportRAIDMode NOTIFY supportRAIDModeChanged)
    Q_PROPERTY(QList<EnumTypes::StripeSizeType> supportStripeSize READ supportStripeSize WRITE
                       setSupportStripeSize NOTIFY supportStripeSizeChanged)
    Q_PROPERTY(int syncSpeed READ syncSpeed WRITE setSyncSpeed NOTIFY syncSpeedChanged)
    Q_PROPERTY(QString vendor READ vendor WRITE setVendor NOTIFY vendorChanged)
    Q_PROPERTY(QString alias READ alias WRITE setAlias NOTIFY aliasChanged)
    Q_PROPERTY(bool encrypted READ encrypted WRITE setEncrypted NOTIFY encryptedChanged)
    Q_PROPERTY(QString adapterLinkTypeDescription READ adapterLinkTypeDescription NOTIFY
                       adapterLinkTypeChanged)
    Q_PROPERTY(QString subDeviceDescription READ subDeviceDescription NOTIFY subDeviceChanged)
    Q_PROPERTY(
            QString supportRAIDModeString READ supportRAIDModeString NOTIFY supportRAIDModeChanged)
    Q_PROPERTY(QString supportStripeSizeString READ supportStripeSizeString NOTIFY
                       supportStripeSizeChanged)

public:
    enum Feature {
        FeatureAlias = 0,
        FeatureAudibleAlarm = 1,
        FeatureAutoRebuild = 2,
        FeatureIdentify = 3,
        FeatureLowPowerMode = 4,
        FeatureMute = 5,
        FeatureNXPFirmwareUpdate = 6,
        FeaturePerformanceControl = 7,
        FeatureRAIDFirmwareUpdate = 8,
        FeatureSMARTStatus = 9,
        FeatureUSBConnectionType = 10,
        FeatureEncryption = 11,
        FeatureOEMCommandImmediatelyExecuting = 12,
    };
    Q_ENUM(Feature)

    explicit AdapterBridgeData(QObject *parent = nullptr);

    // "Adapter"
    static QString elementName();

    EnumTypes::AdapterLinkType adapterLinkType() const;
    void setAdapterLinkType(EnumTypes::AdapterLinkType value);
    bool alarmStatus() const;
    void setAlarmStatus(bool value);
    bool autoRebuild() const;
    void setAutoRebuild(bool value);
    QString bootLoader() const;
    void setBootLoader(const QString &value);
    int device() const;
    void setDevice(int value);
    int diskCheckSpeed() const;
    void setDiskCheckSpeed(int value);
    QString driver() const;
    void setDriver(const QString &value);
    QString firmware() const;
    void setFirmware(const QString &value);
    int id() const;
    void setId(int value);
    int initSpeed() const;
    void setInitSpeed(int value);
    bool lowPowerMode() const;
    void setLowPowerMode(bool value);
    int maxParityDisks() const;
    void setMaxParityDisks(int value);
    int maxPD() const;
    void setMaxPD(int value);
    int migrateSpeed() const;
    void setMigrateSpeed(int value);
    QString nxpVersion() const;
    void setNxpVersion(const QString &value);
    int portCount() const;
    void setPortCount(int value);
    int rebuildSpeed() const;
    void setRebuildSpeed(int value);
    QString revision() const;
    void setRevision(const QString &value);
    QString serial() const;
    void setSerial(const QString &value);
    bool smartPoll() const;
    void setSmartPoll(bool value);
    EnumTypes::SubDeviceType subDevice() const;
    void setSubDevice(EnumTypes::SubDeviceType value);
    QString subVendor() const;
    void setSubVendor(const QString &value);
    EnumTypes::RAIDTypeList supportRAIDMode() const;
    void setSupportRAIDMode(EnumTypes::RAIDTypeList value);
    EnumTypes::StripeSizeTypeList supportStripeSize() const;
    void setSupportStripeSize(EnumTypes::StripeSizeTypeList value);
    int syncSpeed() const;
    void setSyncSpeed(int value);
    QString vendor() const;
    void setVendor(const QString &value);
    QString alias() const;
    void setAlias(const QString &value);
    // The serial exactly as the enclosure reports it, as its exact key (Platform::exactSerialKey
    // in platform/SerialKey.h); empty where the record gives none or the enclosure reports none.
    // Not a property: no page shows it as it is (AdapterSerialText reads it).
    QString exactSerial() const;
    // Whether the enclosure is one of attached twins that hold exactly the same (alias, arrays,
    // disks), so that nothing tells them apart: the library refuses every command on it but an
    // AdapterConfig whose only change is a new alias, the change that tells them apart (Device
    // settings offers the name alone there, and sends every other value as read). Read from the
    // record's "Alike" element; false where the record gives none. The adapter row shows it as its
    // last property, so that the roles before it keep their numbers.
    bool alike() const;
    // Whether the enclosure's key was kept through a read that failed after a rescan: what stands
    // at its number may be another enclosure, so the library reads nothing of it and carries out
    // nothing on it but the buzzer's mute, until a read decides. Read from the record's "Held"
    // element; false where the record gives none. The row's property after alike.
    bool held() const;
    bool encrypted() const;
    void setEncrypted(bool value);

    // A negative value empties the text; otherwise revision takes the number in upper-case
    // hexadecimal without leading zeros and subVendor its decimal text (the form the
    // display getter reads).
    Q_INVOKABLE void setRevision(int value);
    Q_INVOKABLE void setSubVendor(int value);

    QString adapterLinkTypeDescription() const;
    QString subDeviceDescription() const;
    QString supportRAIDModeString() const;
    QString supportStripeSizeString() const;

    QList<Feature> features() const;
    bool hasFeature(Feature feature) const;

signals:
    void adapterLinkTypeChanged();
    void alarmStatusChanged();
    void autoRebuildChanged();
    void bootLoaderChanged();
    void deviceChanged();
    void diskCheckSpeedChanged();
    void driverChanged();
    void firmwareChanged();
    void idChanged();
    void initSpeedChanged();
    void lowPowerModeChanged();
    void maxParityDisksChanged();
    void maxPDChanged();
    void migrateSpeedChanged();
    void nxpVersionChanged();
    void portCountChanged();
    void rebuildSpeedChanged();
    void revisionChanged();
    void serialChanged();
    void smartPollChanged();
    void subDeviceChanged();
    void subVendorChanged();
    void supportRAIDModeChanged();
    void supportStripeSizeChanged();
    void syncSpeedChanged();
    void vendorChanged();
    void aliasChanged();
    void exactSerialChanged();
    void alikeChanged();
    void heldChanged();
    void encryptedChanged();
    void featuresChanged();

protected:
    AdapterBridgeData(std::unique_ptr<AdapterBridgeDataPrivate> d, QObject *parent);

private:
    AdapterBridgeDataPrivate *d() const;
};

} // namespace Models
