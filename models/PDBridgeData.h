/*
 * Declares the observable record of one physical disk, which is filled from an XML element or set
 * field by field. Each stored value has a getter, a setter and a change signal tied together by a
 * Q_PROPERTY, while the description properties are read-only and borrow the signal of the value
 * they describe. The data sits in a private class handed to the constructor, which lets PDItem
 * extend both the record and its storage. Feature support is read through methods alone and
 * announced by featuresChanged.
 */
#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Models {

// A forward declaration is enough here and has to be: the private header includes this one,
// because it uses the Feature enum.
class PDBridgeDataPrivate;

// One physical disk as the "PD" element of a disk answer describes it, with its SMART
// attribute table as eight parallel lists kept as the document gives them (entry i of the table is
// element i of each list). size is held in bytes.
class PDBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(int adapterId READ adapterId WRITE setAdapterId NOTIFY adapterIdChanged)
    Q_PROPERTY(
            int bgaPercentage READ bgaPercentage WRITE setBgaPercentage NOTIFY bgaPercentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType bgaStatus READ bgaStatus WRITE setBgaStatus NOTIFY
                       bgaStatusChanged)
    Q_PROPERTY(int currentSpeed READ currentSpeed WRITE setCurrentSpeed NOTIFY currentSpeedChanged)
    Q_PROPERTY(EnumTypes::DeviceType deviceType READ deviceType WRITE setDeviceType NOTIFY
                       deviceTypeChanged)
    Q_PROPERTY(QString firmware READ firmware WRITE setFirmware NOTIFY firmwareChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::PDBGAType pdBGA READ pdBGA WRITE setPdBGA NOTIFY pdBGAChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPdCache NOTIFY pdCacheChanged)
    Q_PROPERTY(uint pdFeature READ pdFeature WRITE setPdFeature NOTIFY pdFeatureChanged)
    Q_PROPERTY(bool pdSmart READ pdSmart WRITE setPdSmart NOTIFY pdSMARTChanged)
    Q_PROPERTY(
            EnumTypes::PDStatusType pdStatus READ pdStatus WRITE setPdStatus NOTIFY pdStatusChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(qulonglong size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QStringList smartAttributeNames READ smartAttributeNames WRITE setSmartAttributeNames
                       NOTIFY smartAttributeNamesChanged)
    Q_PROPERTY(QList<int> smartCurrentValues READ smartCurrentValues WRITE setSmartCurrentValues
                       NOTIFY smartCurrentValuesChanged)
    Q_PROPERTY(QList<int> smartIDs READ smartIDs WRITE setSmartIDs NOTIFY smartIDsChanged)
    Q_PROPERTY(QList<int> smartRAWValues0 READ smartRAWValues0 WRITE setSmartRAWValues0 NOTIFY
                       smartRAWValues0Changed)
    Q_PROPERTY(QList<int> smartRAWValues1 READ smartRAWValues1 WRITE setSmartRAWValues1 NOTIFY
                       smartRAWValues1Changed)
    Q_PROPERTY(QList<int> smartStatusFlags READ smartStatusFlags WRITE setSmartStatusFlags NOTIFY
                       smartStatusFlagsChanged)
    Q_PROPERTY(QList<int> smartThresholdValues READ smartThresholdValues WRITE
                       setSmartThresholdValues NOTIFY smartThresholdValuesChanged)
    Q_PROPERTY(QList<int> smartWorstValues READ smartWorstValues WRITE setSmartWorstValues NOTIFY
                       smartWorstValuesChanged)
    Q_PROPERTY(QString bgaStatusDescription READ bgaStatusDescription NOTIFY bgaStatusChanged)
    Q_PROPERTY(QString deviceTypeDescription READ deviceTypeDescription NOTIFY deviceTypeChanged)
    Q_PROPERTY(QString pdBGADescription READ pdBGADescription NOTIFY pdBGAChanged)
    Q_PROPERTY(QString pdCacheDescription READ pdCacheDescription NOTIFY pdCacheChanged)
    Q_PROPERTY(QString pdStatusDescription READ pdStatusDescription NOTIFY pdStatusChanged)
    Q_PROPERTY(QString sizeStr READ sizeStr NOTIFY sizeChanged)

public:
    // These are plain numbers from 0 to 6, not bits. They are looked up in a list and must not be
    // tested against the pdFeature mask: FeatureBGAControl is 0 and would never match.
    enum Feature {
        FeatureBGAControl = 0,
        FeatureBGAPercentage = 1,
        FeatureMediaPatrol = 2,
        FeatureMigration = 3,
        FeaturePerformanceControl = 4,
        FeatureSMARTStatus = 5,
        FeatureSpare = 6,
    };
    // Registers the enum with the meta-object system, so its names are available at run time.
    Q_ENUM(Feature)

    explicit PDBridgeData(QObject *parent = nullptr);

    // "PD"
    static QString elementName();

    int adapterId() const;
    // As with the other setters, the signal belongs to the object, so a change reaches whatever is
    // connected to this record.
    void setAdapterId(int value);
    // 0 is also the value when the document gives none, so it does not prove that a percentage was
    // reported.
    int bgaPercentage() const;
    void setBgaPercentage(int value);
    EnumTypes::BGAStatusType bgaStatus() const;
    void setBgaStatus(EnumTypes::BGAStatusType value);
    // 0 when the element is missing from the document.
    int currentSpeed() const;
    void setCurrentSpeed(int value);
    // Device_Undefined until a type is parsed or set.
    EnumTypes::DeviceType deviceType() const;
    void setDeviceType(EnumTypes::DeviceType value);
    QString firmware() const;
    void setFirmware(const QString &value);
    // -1 when unknown, so 0 remains usable as a real number.
    int id() const;
    void setId(int value);
    QString model() const;
    void setModel(const QString &value);
    // Like id and adapterId, this uses -1 for a missing value.
    int packageVDID() const;
    void setPackageVDID(int value);
    EnumTypes::PDBGAType pdBGA() const;
    void setPdBGA(EnumTypes::PDBGAType value);
    EnumTypes::PDCacheType pdCache() const;
    void setPdCache(EnumTypes::PDCacheType value);
    // Unsigned because it is a set of bits. 0 means that no bit is set or that the document had no
    // "Feature" element.
    uint pdFeature() const;
    void setPdFeature(uint value);
    bool pdSmart() const;
    void setPdSmart(bool value);
    EnumTypes::PDStatusType pdStatus() const;
    void setPdStatus(EnumTypes::PDStatusType value);
    // Trimmed when it comes from the document, so a comparison with text from elsewhere may need
    // the same trimming.
    QString serial() const;
    void setSerial(const QString &value);
    // Unsigned and 64 bits wide, since a count of bytes passes the 32-bit limit at 4 GiB.
    qulonglong size() const;
    void setSize(qulonglong value);
    // The start of the SMART table. Check an index against the size of every list it is used on,
    // since each list is parsed and set by itself.
    QStringList smartAttributeNames() const;
    void setSmartAttributeNames(const QStringList &value);
    QList<int> smartCurrentValues() const;
    void setSmartCurrentValues(const QList<int> &value);
    QList<int> smartIDs() const;
    void setSmartIDs(const QList<int> &value);
    QList<int> smartRAWValues0() const;
    void setSmartRAWValues0(const QList<int> &value);
    QList<int> smartRAWValues1() const;
    void setSmartRAWValues1(const QList<int> &value);
    // One whole number per attribute, passed through without being interpreted in this class.
    QList<int> smartStatusFlags() const;
    void setSmartStatusFlags(const QList<int> &value);
    QList<int> smartThresholdValues() const;
    void setSmartThresholdValues(const QList<int> &value);
    QList<int> smartWorstValues() const;
    void setSmartWorstValues(const QList<int> &value);

    // The six text getters from here to sizeStr have no setters. To change a text, set the value
    // behind it.
    QString bgaStatusDescription() const;
    QString deviceTypeDescription() const;
    QString pdBGADescription() const;
    QString pdCacheDescription() const;
    QString pdStatusDescription() const;
    QString sizeStr() const;

    // Returned by value, so changing the result does not alter the record.
    QList<Feature> features() const;
    bool hasFeature(Feature feature) const;

signals:
    // Emitted through the helpers that the setters and parseXml share. Code that writes a field
    // directly has to emit the matching signal itself.
    void adapterIdChanged();
    void bgaPercentageChanged();
    void bgaStatusChanged();
    void currentSpeedChanged();
    void deviceTypeChanged();
    void firmwareChanged();
    void idChanged();
    void modelChanged();
    void packageVDIDChanged();
    void pdBGAChanged();
    void pdCacheChanged();
    void pdFeatureChanged();
    // Spelled differently from the property pdSmart. Connections, and QML handlers derived from
    // the signal name, must use this spelling.
    void pdSMARTChanged();
    void pdStatusChanged();
    void serialChanged();
    void sizeChanged();
    void smartAttributeNamesChanged();
    void smartCurrentValuesChanged();
    void smartIDsChanged();
    void smartRAWValues0Changed();
    void smartRAWValues1Changed();
    void smartStatusFlagsChanged();
    void smartThresholdValuesChanged();
    void smartWorstValuesChanged();
    // Belongs to no property. parseXml emits it at the end of each successful parse, even when the
    // list comes out the same.
    void featuresChanged();

protected:
    // For derived classes that bring a larger private object. Ownership moves into the record, and
    // the pointer must not be null, since the getters use it unchecked.
    PDBridgeData(std::unique_ptr<PDBridgeDataPrivate> d, QObject *parent);

private:
    // Private, so PDItem declares its own d() with its own private type instead of using this one.
    PDBridgeDataPrivate *d() const;
};

} // namespace Models
