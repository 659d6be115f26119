/*
 * Exposes the record of one physical disk as Qt properties. The values live in the private
 * object's struct s: getters return its fields, and setters pass the field, the new value and the
 * matching signal to a shared helper, the same way parseXml fills them. The description getters
 * store nothing and build their text from the raw value at each call, so the raw value's signal
 * also announces the text. The feature list is kept beside s, has no setter here and is filled by
 * parseXml.
 */
#include "PDBridgeData.h"

#include "PDBridgeDataPrivate.h"
#include "RangeModel.h"

namespace Models {

PDBridgeData::PDBridgeData(QObject *parent)
    : PDBridgeData(std::make_unique<PDBridgeDataPrivate>(), parent)
{}

// QObject is built first and AbstractBridgeData then takes over the private object. A derived
// class comes in here with its own private type, which must derive from PDBridgeDataPrivate.
PDBridgeData::PDBridgeData(std::unique_ptr<PDBridgeDataPrivate> d, QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

// The cast is unchecked. It holds because both constructors accept nothing but a
// PDBridgeDataPrivate or a type derived from it.
PDBridgeDataPrivate *PDBridgeData::d() const
{
    return static_cast<PDBridgeDataPrivate *>(bridgeData());
}

// parseXml looks for the element of this name, so the text must match the disk answer exactly.
QString PDBridgeData::elementName()
{
    return QStringLiteral("PD");
}

// -1 stands for an unknown adapter, both in a new record and after parsing an element without
// "AdapterID".
int PDBridgeData::adapterId() const
{
    return d()->s.adapterId;
}

// The field and the signal named in this call must belong together, and the signal must be the
// property's NOTIFY signal. A mismatched pair still compiles, but bindings would then watch the
// wrong property.
void PDBridgeData::setAdapterId(int value)
{
    PDBridgeDataPrivate::assign(this, d()->s.adapterId, value, &PDBridgeData::adapterIdChanged);
}

int PDBridgeData::bgaPercentage() const
{
    return d()->s.bgaPercentage;
}

// The value is passed on as given, with no limit to 0 to 100.
void PDBridgeData::setBgaPercentage(int value)
{
    PDBridgeDataPrivate::assign(this, d()->s.bgaPercentage, value,
                                &PDBridgeData::bgaPercentageChanged);
}

EnumTypes::BGAStatusType PDBridgeData::bgaStatus() const
{
    return d()->s.bgaStatus;
}

// bgaStatusChanged is also the NOTIFY signal of bgaStatusDescription, so one call refreshes both
// the value and its text.
void PDBridgeData::setBgaStatus(EnumTypes::BGAStatusType value)
{
    PDBridgeDataPrivate::assign(this, d()->s.bgaStatus, value, &PDBridgeData::bgaStatusChanged);
}

int PDBridgeData::currentSpeed() const
{
    return d()->s.currentSpeed;
}

void PDBridgeData::setCurrentSpeed(int value)
{
    PDBridgeDataPrivate::assign(this, d()->s.currentSpeed, value,
                                &PDBridgeData::currentSpeedChanged);
}

EnumTypes::DeviceType PDBridgeData::deviceType() const
{
    return d()->s.deviceType;
}

void PDBridgeData::setDeviceType(EnumTypes::DeviceType value)
{
    PDBridgeDataPrivate::assign(this, d()->s.deviceType, value, &PDBridgeData::deviceTypeChanged);
}

QString PDBridgeData::firmware() const
{
    return d()->s.firmware;
}

// The text is passed on as it is. Surrounding blanks are trimmed by parseXml, not here.
void PDBridgeData::setFirmware(const QString &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.firmware, value, &PDBridgeData::firmwareChanged);
}

int PDBridgeData::id() const
{
    return d()->s.id;
}

void PDBridgeData::setId(int value)
{
    PDBridgeDataPrivate::assign(this, d()->s.id, value, &PDBridgeData::idChanged);
}

QString PDBridgeData::model() const
{
    return d()->s.model;
}

void PDBridgeData::setModel(const QString &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.model, value, &PDBridgeData::modelChanged);
}

int PDBridgeData::packageVDID() const
{
    return d()->s.packageVDID;
}

void PDBridgeData::setPackageVDID(int value)
{
    PDBridgeDataPrivate::assign(this, d()->s.packageVDID, value, &PDBridgeData::packageVDIDChanged);
}

EnumTypes::PDBGAType PDBridgeData::pdBGA() const
{
    return d()->s.pdBGA;
}

void PDBridgeData::setPdBGA(EnumTypes::PDBGAType value)
{
    PDBridgeDataPrivate::assign(this, d()->s.pdBGA, value, &PDBridgeData::pdBGAChanged);
}

EnumTypes::PDCacheType PDBridgeData::pdCache() const
{
    return d()->s.pdCache;
}

void PDBridgeData::setPdCache(EnumTypes::PDCacheType value)
{
    PDBridgeDataPrivate::assign(this, d()->s.pdCache, value, &PDBridgeData::pdCacheChanged);
}

// A bit mask, tested bit by bit in PDItem::hasPDFeature. It is separate from the list that
// features() returns, which is read from other elements.
uint PDBridgeData::pdFeature() const
{
    return d()->s.pdFeature;
}

// Changes the mask alone and leaves features() as it was. PDItem listens to this signal to
// announce its feature string.
void PDBridgeData::setPdFeature(uint value)
{
    PDBridgeDataPrivate::assign(this, d()->s.pdFeature, value, &PDBridgeData::pdFeatureChanged);
}

bool PDBridgeData::pdSmart() const
{
    return d()->s.pdSmart;
}

// Uses assignAndSignal where the other setters use assign. parseXml makes the same choice for this
// field, so the two places should be changed together.
void PDBridgeData::setPdSmart(bool value)
{
    PDBridgeDataPrivate::assignAndSignal(this, d()->s.pdSmart, value,
                                         &PDBridgeData::pdSMARTChanged);
}

EnumTypes::PDStatusType PDBridgeData::pdStatus() const
{
    return d()->s.pdStatus;
}

// PDItem derives its spare, online and assigned answers from this value and relays the signal as
// helperStatusChanged. A direct write to s.pdStatus would leave those answers unannounced.
void PDBridgeData::setPdStatus(EnumTypes::PDStatusType value)
{
    PDBridgeDataPrivate::assign(this, d()->s.pdStatus, value, &PDBridgeData::pdStatusChanged);
}

QString PDBridgeData::serial() const
{
    return d()->s.serial;
}

void PDBridgeData::setSerial(const QString &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.serial, value, &PDBridgeData::serialChanged);
}

qulonglong PDBridgeData::size() const
{
    return d()->s.size;
}

// sizeChanged covers sizeStr as well, because that text is worked out from this number of bytes.
void PDBridgeData::setSize(qulonglong value)
{
    PDBridgeDataPrivate::assign(this, d()->s.size, value, &PDBridgeData::sizeChanged);
}

QStringList PDBridgeData::smartAttributeNames() const
{
    return d()->s.smartAttributeNames;
}

// Replaces this one list and leaves the other seven alone. A caller that changes the set of
// attributes has to set all eight lists before an index means the same attribute in each.
void PDBridgeData::setSmartAttributeNames(const QStringList &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartAttributeNames, value,
                                &PDBridgeData::smartAttributeNamesChanged);
}

QList<int> PDBridgeData::smartCurrentValues() const
{
    return d()->s.smartCurrentValues;
}

void PDBridgeData::setSmartCurrentValues(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartCurrentValues, value,
                                &PDBridgeData::smartCurrentValuesChanged);
}

QList<int> PDBridgeData::smartIDs() const
{
    return d()->s.smartIDs;
}

void PDBridgeData::setSmartIDs(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartIDs, value, &PDBridgeData::smartIDsChanged);
}

// The raw value of an attribute comes as two numbers: entry i here and entry i of smartRAWValues1
// belong together. They are handed out separately and not combined.
QList<int> PDBridgeData::smartRAWValues0() const
{
    return d()->s.smartRAWValues0;
}

void PDBridgeData::setSmartRAWValues0(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartRAWValues0, value,
                                &PDBridgeData::smartRAWValues0Changed);
}

QList<int> PDBridgeData::smartRAWValues1() const
{
    return d()->s.smartRAWValues1;
}

void PDBridgeData::setSmartRAWValues1(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartRAWValues1, value,
                                &PDBridgeData::smartRAWValues1Changed);
}

QList<int> PDBridgeData::smartStatusFlags() const
{
    return d()->s.smartStatusFlags;
}

void PDBridgeData::setSmartStatusFlags(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartStatusFlags, value,
                                &PDBridgeData::smartStatusFlagsChanged);
}

QList<int> PDBridgeData::smartThresholdValues() const
{
    return d()->s.smartThresholdValues;
}

void PDBridgeData::setSmartThresholdValues(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartThresholdValues, value,
                                &PDBridgeData::smartThresholdValuesChanged);
}

QList<int> PDBridgeData::smartWorstValues() const
{
    return d()->s.smartWorstValues;
}

void PDBridgeData::setSmartWorstValues(const QList<int> &value)
{
    PDBridgeDataPrivate::assign(this, d()->s.smartWorstValues, value,
                                &PDBridgeData::smartWorstValuesChanged);
}

// Worked out from the current enum value at each call, so there is no second copy to keep in step
// with setBgaStatus.
QString PDBridgeData::bgaStatusDescription() const
{
    return RangeModel::bgaStatusDescription(d()->s.bgaStatus);
}

QString PDBridgeData::deviceTypeDescription() const
{
    return RangeModel::deviceDescription(d()->s.deviceType);
}

QString PDBridgeData::pdBGADescription() const
{
    return RangeModel::pdBGADescription(d()->s.pdBGA);
}

QString PDBridgeData::pdCacheDescription() const
{
    return RangeModel::pdCacheDescription(d()->s.pdCache);
}

QString PDBridgeData::pdStatusDescription() const
{
    return RangeModel::pdStatusDescription(d()->s.pdStatus);
}

QString PDBridgeData::sizeStr() const
{
    return RangeModel::sizeStr(d()->s.size, true);
}

// The entries stand in the order of the parser's table, not of the document. A disk with spare and
// BGA control support gives {FeatureBGAControl, FeatureSpare}, that is {0, 6}.
QList<PDBridgeData::Feature> PDBridgeData::features() const
{
    return d()->features;
}

// Before a first parse the list is empty and the answer is false for every feature. The support
// methods of PDItem rest on this.
bool PDBridgeData::hasFeature(Feature feature) const
{
    return d()->features.contains(feature);
}

} // namespace Models
