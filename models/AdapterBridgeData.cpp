/*
 * Gives an adapter record its Qt properties on top of a private object that holds the values.
 * Getters read a field through d(), and setters write it through assign or assignAndSignal, which
 * differ in whether a repeated value is signalled. Part of the values sit in the private's nested
 * s, others, such as alias and encrypted, directly beside it. The vendor numbers are kept as
 * decimal text and formatted when read, and the description texts are built through RangeModel on
 * each call, so neither has a cached form to keep in step.
 */
#include "AdapterBridgeData.h"

#include "AdapterBridgeDataPrivate.h"
#include "RangeModel.h"

namespace Models {

namespace {

// The stored decimal text as "0x" and at least four upper-case hexadecimal digits; a text that is
// no number reads as 0, an empty text stays empty.
QString hexadecimalDisplay(const QString &stored)
{
    // Without this test an empty text would parse as 0 and show as "0x0000", the same as a stored
    // zero.
    if (stored.isEmpty())
        return {};
    // The prefix is joined on after toUpper(), so its x stays lower case. "171" gives "0x00AB";
    // four digits are a minimum, not a limit, so "65536" gives "0x10000".
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(stored.toULongLong(), 4, 16, QLatin1Char('0')).toUpper();
}

// The list properties are read through QVariant (QML, list-model roles); their types must be
// known to the meta-type system before the first read.
void registerListTypes()
{
    qRegisterMetaType<EnumTypes::RAIDTypeList>();
    qRegisterMetaType<EnumTypes::StripeSizeTypeList>();
}
// Runs the registration during static initialisation, so no model or page has to call it before
// reading a list property.
Q_CONSTRUCTOR_FUNCTION(registerListTypes)

} // namespace

// A plain record creates its own private here; a derived class goes through the protected
// constructor below with a private of its own.
AdapterBridgeData::AdapterBridgeData(QObject *parent)
    : AdapterBridgeData(std::make_unique<AdapterBridgeDataPrivate>(), parent)
{}

// Takes over ownership of d and hands it to the AbstractBridgeData base. A derived class may pass
// a subclass of AdapterBridgeDataPrivate, so that one object carries both the record and its
// additions. d must not be null, since the accessors dereference it without a test.
AdapterBridgeData::AdapterBridgeData(std::unique_ptr<AdapterBridgeDataPrivate> d, QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

AdapterBridgeDataPrivate *AdapterBridgeData::d() const
{
    // The cast is unchecked. It holds because both constructors accept nothing but an
    // AdapterBridgeDataPrivate or a class derived from it. The pointer is non-const even in a
    // const method, so the compiler does not stop a getter from changing a field.
    return static_cast<AdapterBridgeDataPrivate *>(bridgeData());
}

QString AdapterBridgeData::elementName()
{
    return QStringLiteral("Adapter");
}

EnumTypes::AdapterLinkType AdapterBridgeData::adapterLinkType() const
{
    return d()->s.adapterLinkType;
}

void AdapterBridgeData::setAdapterLinkType(EnumTypes::AdapterLinkType value)
{
    // An equal value returns early without a signal, so a handler that writes the same value back
    // does not loop. assign touches the field alone and leaves rawXml as it was; listsDiffer
    // compares rawXml and therefore does not see a value set this way. The same holds for the
    // other setters.
    AdapterBridgeDataPrivate::assign(this, d()->s.adapterLinkType, value,
                                     &AdapterBridgeData::adapterLinkTypeChanged);
}

bool AdapterBridgeData::alarmStatus() const
{
    return d()->s.alarmStatus;
}

void AdapterBridgeData::setAlarmStatus(bool value)
{
    // Signals even when the value is unchanged, so bindings are evaluated again on a repeated
    // write. A handler of alarmStatusChanged must not call this setter unconditionally, or it
    // would call itself without end.
    AdapterBridgeDataPrivate::assignAndSignal(this, d()->s.alarmStatus, value,
                                              &AdapterBridgeData::alarmStatusChanged);
}

bool AdapterBridgeData::autoRebuild() const
{
    return d()->s.autoRebuild;
}

void AdapterBridgeData::setAutoRebuild(bool value)
{
    // A repeated value is signalled here too, with the same caution for handlers as in
    // setAlarmStatus.
    AdapterBridgeDataPrivate::assignAndSignal(this, d()->s.autoRebuild, value,
                                              &AdapterBridgeData::autoRebuildChanged);
}

QString AdapterBridgeData::bootLoader() const
{
    return d()->s.bootLoader;
}

void AdapterBridgeData::setBootLoader(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.bootLoader, value,
                                     &AdapterBridgeData::bootLoaderChanged);
}

int AdapterBridgeData::device() const
{
    return d()->s.device;
}

void AdapterBridgeData::setDevice(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.device, value, &AdapterBridgeData::deviceChanged);
}

int AdapterBridgeData::diskCheckSpeed() const
{
    return d()->s.diskCheckSpeed;
}

void AdapterBridgeData::setDiskCheckSpeed(int value)
{
    // Any int is stored, negative ones included; neither this setter nor assign enforces a range.
    // That goes for the other speeds and counts as well.
    AdapterBridgeDataPrivate::assign(this, d()->s.diskCheckSpeed, value,
                                     &AdapterBridgeData::diskCheckSpeedChanged);
}

QString AdapterBridgeData::driver() const
{
    return d()->s.driver;
}

void AdapterBridgeData::setDriver(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.driver, value, &AdapterBridgeData::driverChanged);
}

QString AdapterBridgeData::firmware() const
{
    return d()->s.firmware;
}

void AdapterBridgeData::setFirmware(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.firmware, value,
                                     &AdapterBridgeData::firmwareChanged);
}

int AdapterBridgeData::id() const
{
    return d()->s.id;
}

void AdapterBridgeData::setId(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.id, value, &AdapterBridgeData::idChanged);
}

int AdapterBridgeData::initSpeed() const
{
    return d()->s.initSpeed;
}

void AdapterBridgeData::setInitSpeed(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.initSpeed, value,
                                     &AdapterBridgeData::initSpeedChanged);
}

bool AdapterBridgeData::lowPowerMode() const
{
    return d()->lowPowerMode;
}

void AdapterBridgeData::setLowPowerMode(bool value)
{
    // Unlike the alarm, auto-rebuild and smart-poll switches, this one stays silent on a repeated
    // value. The field lies beside s, not in it.
    AdapterBridgeDataPrivate::assign(this, d()->lowPowerMode, value,
                                     &AdapterBridgeData::lowPowerModeChanged);
}

int AdapterBridgeData::maxParityDisks() const
{
    return d()->s.maxParityDisks;
}

void AdapterBridgeData::setMaxParityDisks(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.maxParityDisks, value,
                                     &AdapterBridgeData::maxParityDisksChanged);
}

int AdapterBridgeData::maxPD() const
{
    return d()->s.maxPD;
}

void AdapterBridgeData::setMaxPD(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.maxPD, value, &AdapterBridgeData::maxPDChanged);
}

int AdapterBridgeData::migrateSpeed() const
{
    return d()->s.migrateSpeed;
}

void AdapterBridgeData::setMigrateSpeed(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.migrateSpeed, value,
                                     &AdapterBridgeData::migrateSpeedChanged);
}

QString AdapterBridgeData::nxpVersion() const
{
    return d()->s.nxpVersion;
}

void AdapterBridgeData::setNxpVersion(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.nxpVersion, value,
                                     &AdapterBridgeData::nxpVersionChanged);
}

int AdapterBridgeData::portCount() const
{
    return d()->s.portCount;
}

void AdapterBridgeData::setPortCount(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.portCount, value,
                                     &AdapterBridgeData::portCountChanged);
}

int AdapterBridgeData::rebuildSpeed() const
{
    return d()->s.rebuildSpeed;
}

void AdapterBridgeData::setRebuildSpeed(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.rebuildSpeed, value,
                                     &AdapterBridgeData::rebuildSpeedChanged);
}

QString AdapterBridgeData::revision() const
{
    return d()->s.revision;
}

void AdapterBridgeData::setRevision(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.revision, value,
                                     &AdapterBridgeData::revisionChanged);
}

QString AdapterBridgeData::serial() const
{
    return d()->s.serial;
}

void AdapterBridgeData::setSerial(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.serial, value, &AdapterBridgeData::serialChanged);
}

bool AdapterBridgeData::smartPoll() const
{
    return d()->s.smartPoll;
}

void AdapterBridgeData::setSmartPoll(bool value)
{
    // The third switch that signals on each write, changed or not.
    AdapterBridgeDataPrivate::assignAndSignal(this, d()->s.smartPoll, value,
                                              &AdapterBridgeData::smartPollChanged);
}

EnumTypes::SubDeviceType AdapterBridgeData::subDevice() const
{
    return d()->s.subDevice;
}

void AdapterBridgeData::setSubDevice(EnumTypes::SubDeviceType value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.subDevice, value,
                                     &AdapterBridgeData::subDeviceChanged);
}

QString AdapterBridgeData::subVendor() const
{
    // Formatting happens on each read and the stored text stays as it came.
    return hexadecimalDisplay(d()->s.subVendor);
}

void AdapterBridgeData::setSubVendor(const QString &value)
{
    // value has to be decimal text. The form the getter returns does not parse as base 10, so
    // writing "0x00AB" back would show as "0x0000". The comparison is between stored texts: "171"
    // and "0171" count as different and signal, though both show as "0x00AB".
    AdapterBridgeDataPrivate::assign(this, d()->s.subVendor, value,
                                     &AdapterBridgeData::subVendorChanged);
}

EnumTypes::RAIDTypeList AdapterBridgeData::supportRAIDMode() const
{
    return d()->s.supportRAIDMode;
}

void AdapterBridgeData::setSupportRAIDMode(EnumTypes::RAIDTypeList value)
{
    // Lists are compared element by element, so the same modes in another order count as a change.
    // The signal also refreshes supportRAIDModeString, which names it as its NOTIFY.
    AdapterBridgeDataPrivate::assign(this, d()->s.supportRAIDMode, value,
                                     &AdapterBridgeData::supportRAIDModeChanged);
}

EnumTypes::StripeSizeTypeList AdapterBridgeData::supportStripeSize() const
{
    return d()->s.supportStripeSize;
}

void AdapterBridgeData::setSupportStripeSize(EnumTypes::StripeSizeTypeList value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.supportStripeSize, value,
                                     &AdapterBridgeData::supportStripeSizeChanged);
}

int AdapterBridgeData::syncSpeed() const
{
    return d()->s.syncSpeed;
}

void AdapterBridgeData::setSyncSpeed(int value)
{
    AdapterBridgeDataPrivate::assign(this, d()->s.syncSpeed, value,
                                     &AdapterBridgeData::syncSpeedChanged);
}

QString AdapterBridgeData::vendor() const
{
    return hexadecimalDisplay(d()->s.vendor);
}

void AdapterBridgeData::setVendor(const QString &value)
{
    // Expects decimal text for the same reason as setSubVendor.
    AdapterBridgeDataPrivate::assign(this, d()->s.vendor, value, &AdapterBridgeData::vendorChanged);
}

QString AdapterBridgeData::alias() const
{
    return d()->alias;
}

void AdapterBridgeData::setAlias(const QString &value)
{
    AdapterBridgeDataPrivate::assign(this, d()->alias, value, &AdapterBridgeData::aliasChanged);
}

// Has no setter in this class, and neither have alike and held: they describe what was read and
// are not for a page to edit.
QString AdapterBridgeData::exactSerial() const
{
    return d()->exactSerial;
}

bool AdapterBridgeData::alike() const
{
    return d()->alike;
}

bool AdapterBridgeData::held() const
{
    return d()->held;
}

bool AdapterBridgeData::encrypted() const
{
    return d()->encrypted;
}

void AdapterBridgeData::setEncrypted(bool value)
{
    AdapterBridgeDataPrivate::assign(this, d()->encrypted, value,
                                     &AdapterBridgeData::encryptedChanged);
}

void AdapterBridgeData::setRevision(int value)
{
    // 171 becomes "AB" and 16 becomes "10", without the "0x" that the vendor getters add, because
    // revision() returns its text as stored. The QString argument selects the text overload, which
    // does the comparison and the signal.
    setRevision(value < 0 ? QString() : QString::number(value, 16).toUpper());
}

void AdapterBridgeData::setSubVendor(int value)
{
    // The number is stored in decimal because the getter parses base 10: 171 is kept as "171" and
    // shown as "0x00AB", whereas a stored "AB" would show as "0x0000". Zero gives "0x0000", a
    // negative value an empty text.
    setSubVendor(value < 0 ? QString() : QString::number(value));
}

QString AdapterBridgeData::adapterLinkTypeDescription() const
{
    // Built from the current field on each call; the property shares adapterLinkTypeChanged, so a
    // new link type also refreshes the text.
    return RangeModel::adapterLinkDescription(d()->s.adapterLinkType);
}

QString AdapterBridgeData::subDeviceDescription() const
{
    return RangeModel::subDeviceDescription(d()->s.subDevice);
}

QString AdapterBridgeData::supportRAIDModeString() const
{
    if (d()->s.supportRAIDMode.isEmpty())
        return {};
    // The texts are joined first, then each "RAID " is cut from the whole, so "RAID 0; RAID 5"
    // becomes "0; 5". The match is case-sensitive and includes the trailing space; a text without
    // exactly that sequence stays whole.
    return RangeModel::supportedRaidDescriptionList(d()->s.supportRAIDMode)
            .join(QLatin1String("; "))
            .remove(QLatin1String("RAID "), Qt::CaseSensitive);
}

QString AdapterBridgeData::supportStripeSizeString() const
{
    if (d()->s.supportStripeSize.isEmpty())
        return {};
    // Joined with the same separator as the RAID modes, but nothing is cut from the texts.
    return RangeModel::supportedStripeSizeDescriptionList(d()->s.supportStripeSize)
            .join(QLatin1String("; "));
}

QList<AdapterBridgeData::Feature> AdapterBridgeData::features() const
{
    return d()->features;
}

bool AdapterBridgeData::hasFeature(Feature feature) const
{
    // A linear search through the list; a feature that is not listed, or an empty list, gives
    // false.
    return d()->features.contains(feature);
}

} // namespace Models
