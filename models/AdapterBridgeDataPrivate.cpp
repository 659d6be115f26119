/*
 * Moves one adapter record between an XML answer, the fields of the private object and a binary
 * stream. parseXml fills both the Stored block s and the members beside it, passing the owner's
 * change signals along with the fields. serialize and readStored handle only s, in one fixed field
 * order that the two must share, because the stream carries no field names. deserialize goes
 * through readStored into a temporary and replaces s only after a complete read. Alias, low power
 * mode, exact serial, the alike, held and encrypted flags and the feature list are outside the
 * stream and come from XML alone.
 */
#include "AdapterBridgeDataPrivate.h"

#include "StoredForm.h"

namespace Models {

namespace {

// Ties one feature value to the XML element that switches it on.
struct FeatureElement
{
    AdapterBridgeData::Feature feature;
    const char *element;
};

// parseXml walks this table from top to bottom, so its order is also the order of the features
// list. A feature without a row here is not picked up from the XML. With only SupportAlias and
// SupportMute true, the list becomes FeatureAlias, FeatureMute.
const FeatureElement featureElements[] = {
        {AdapterBridgeData::FeatureAlias, "SupportAlias"},
        {AdapterBridgeData::FeatureAudibleAlarm, "SupportAudibleAlarm"},
        {AdapterBridgeData::FeatureAutoRebuild, "SupportAutoRebuild"},
        {AdapterBridgeData::FeatureIdentify, "SupportIdentify"},
        {AdapterBridgeData::FeatureLowPowerMode, "SupportLowPowerMode"},
        {AdapterBridgeData::FeatureMute, "SupportMute"},
        {AdapterBridgeData::FeatureNXPFirmwareUpdate, "SupportNXPFirmwareUpdate"},
        {AdapterBridgeData::FeaturePerformanceControl, "SupportPerformanceControl"},
        {AdapterBridgeData::FeatureRAIDFirmwareUpdate, "SupportRAIDFirmwareUpdate"},
        {AdapterBridgeData::FeatureSMARTStatus, "SupportSMARTStatus"},
        {AdapterBridgeData::FeatureUSBConnectionType, "SupportUSBConnectionType"},
        {AdapterBridgeData::FeatureEncryption, "SupportEncryption"},
        {AdapterBridgeData::FeatureOEMCommandImmediatelyExecuting,
         "SupportOEMCommandImmediatelyExecuting"},
};

} // namespace

// serialize and readStored must use the same id: one puts it in the header, the other hands it to
// acceptHeader before any field is read.
QString AdapterBridgeDataPrivate::typeId()
{
    return QStringLiteral("B7854C9E-0B82-4EDF-97D2-01E903DED81F");
}

// Fills the record from one XML element, giving each field a fallback value. Returns false before
// any field assignment when the element can't be opened.
bool AdapterBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    if (!openElement(xml, AdapterBridgeData::elementName(), reader))
        return false;
    const ElementFields n(reader.documentElement());
    // The signals belong to the public object, not to this private one, hence the cast pointer.
    // They go out field by field, so a slot called directly from an early one can still see the
    // previous values of fields further down.
    AdapterBridgeData *r = record();
    assign(r, s.adapterLinkType,
           value<EnumTypes::AdapterLinkType>(n, "AdapterLinkType",
                                             EnumTypes::AdapterLink_Undefined),
           &AdapterBridgeData::adapterLinkTypeChanged);
    assignAndSignal(r, s.alarmStatus, boolValue(n, "AlarmStatus"),
                    &AdapterBridgeData::alarmStatusChanged);
    assignAndSignal(r, s.autoRebuild, boolValue(n, "AutoRebuild"),
                    &AdapterBridgeData::autoRebuildChanged);
    assign(r, s.bootLoader, value<QString>(n, "Bootloader", QString()),
           &AdapterBridgeData::bootLoaderChanged);
    // The fallback is -1 for Device and ID, the same value a fresh Stored starts with, while the
    // speed settings fall back to 0.
    assign(r, s.device, value<int>(n, "Device", -1), &AdapterBridgeData::deviceChanged);
    assign(r, s.diskCheckSpeed, value<int>(n, "DiskCheckSpeed", 0),
           &AdapterBridgeData::diskCheckSpeedChanged);
    assign(r, s.driver, value<QString>(n, "Driver", QString()), &AdapterBridgeData::driverChanged);
    assign(r, s.firmware, trimmedText(n, "Firmware"), &AdapterBridgeData::firmwareChanged);
    assign(r, s.id, value<int>(n, "ID", -1), &AdapterBridgeData::idChanged);
    assign(r, s.initSpeed, value<int>(n, "InitSpeed", 0), &AdapterBridgeData::initSpeedChanged);
    assign(r, lowPowerMode, boolValue(n, "LowPowerMode"), &AdapterBridgeData::lowPowerModeChanged);
    // For MaxParityDisks, MaxPD and PortCount the fallback is -1, but a fresh Stored starts them
    // at 0. A record that was never parsed therefore differs from one parsed without these
    // elements.
    assign(r, s.maxParityDisks, value<int>(n, "MaxParityDisks", -1),
           &AdapterBridgeData::maxParityDisksChanged);
    assign(r, s.maxPD, value<int>(n, "MaxPD", -1), &AdapterBridgeData::maxPDChanged);
    assign(r, s.migrateSpeed, value<int>(n, "MigrateSpeed", 0),
           &AdapterBridgeData::migrateSpeedChanged);
    assign(r, s.nxpVersion, value<QString>(n, "NXPVersion", QString()),
           &AdapterBridgeData::nxpVersionChanged);
    assign(r, s.portCount, value<int>(n, "PortCount", -1), &AdapterBridgeData::portCountChanged);
    assign(r, s.rebuildSpeed, value<int>(n, "RebuildSpeed", 0),
           &AdapterBridgeData::rebuildSpeedChanged);
    assign(r, s.revision, value<QString>(n, "Revision", QString()),
           &AdapterBridgeData::revisionChanged);
    // The list model matches adapters by comparing this string exactly, so a change in how it is
    // read changes which rows count as the same adapter.
    assign(r, s.serial, trimmedText(n, "Serial"), &AdapterBridgeData::serialChanged);
    assignAndSignal(r, s.smartPoll, boolValue(n, "SMARTPoll"),
                    &AdapterBridgeData::smartPollChanged);
    assign(r, s.subDevice,
           value<EnumTypes::SubDeviceType>(n, "SubDevice", EnumTypes::SubDevice_Undefined),
           &AdapterBridgeData::subDeviceChanged);
    assign(r, s.subVendor, value<QString>(n, "SubVendor", QString()),
           &AdapterBridgeData::subVendorChanged);
    assign(r, s.supportRAIDMode, list<EnumTypes::RAIDType>(n, "SupportRAIDMode", "RAID"),
           &AdapterBridgeData::supportRAIDModeChanged);
    assign(r, s.supportStripeSize,
           list<EnumTypes::StripeSizeType>(n, "SupportStripeSize", "StripeSize"),
           &AdapterBridgeData::supportStripeSizeChanged);
    assign(r, s.syncSpeed, value<int>(n, "SyncSpeed", 0), &AdapterBridgeData::syncSpeedChanged);
    assign(r, s.vendor, value<QString>(n, "Vendor", QString()), &AdapterBridgeData::vendorChanged);
    // From here on the targets are members outside s, so serialize does not save them and
    // deserialize leaves them as they are.
    assign(r, alias, value<QString>(n, "Alias", QString()), &AdapterBridgeData::aliasChanged);
    assign(r, exactSerial, value<QString>(n, "ExactSerial", QString()),
           &AdapterBridgeData::exactSerialChanged);
    assign(r, alike, boolValue(n, "Alike"), &AdapterBridgeData::alikeChanged);
    assign(r, held, boolValue(n, "Held"), &AdapterBridgeData::heldChanged);
    assign(r, encrypted, boolValue(n, "Encrypted"), &AdapterBridgeData::encryptedChanged);
    // Without the clear, parsing the same object a second time would append every supported
    // feature again.
    features.clear();
    for (const FeatureElement &entry : featureElements) {
        if (boolValue(n, entry.element))
            features.append(entry.feature);
    }
    // Sent on each successful parse, even when the list came out the same. AdapterItem passes it
    // on as helperStatusChanged for its support flags.
    emit r->featuresChanged();
    return true;
}

// Writes the header and then the fields of s in the order Stored declares them. A field added,
// removed or moved here needs the same change in readStored, or the fields after it are read from
// the wrong place.
bool AdapterBridgeDataPrivate::serialize(QDataStream &stream) const
{
    using StoredForm::write;
    writeHeader(typeId(), stream);
    write(stream, s.adapterLinkType);
    write(stream, s.alarmStatus);
    write(stream, s.autoRebuild);
    write(stream, s.bootLoader);
    write(stream, s.device);
    write(stream, s.diskCheckSpeed);
    write(stream, s.driver);
    write(stream, s.firmware);
    write(stream, s.id);
    write(stream, s.initSpeed);
    write(stream, s.maxParityDisks);
    write(stream, s.maxPD);
    write(stream, s.migrateSpeed);
    write(stream, s.nxpVersion);
    write(stream, s.portCount);
    write(stream, s.rebuildSpeed);
    write(stream, s.revision);
    write(stream, s.serial);
    write(stream, s.smartPoll);
    write(stream, s.subDevice);
    write(stream, s.subVendor);
    // Has to be written although nothing displays it: readStored expects it between subVendor and
    // supportRAIDMode.
    write(stream, s.reserved);
    write(stream, s.supportRAIDMode);
    write(stream, s.supportStripeSize);
    write(stream, s.syncSpeed);
    write(stream, s.vendor);
    // QDataStream keeps its first error until it is reset, so this one check covers all the writes
    // above. It also means a write failure from before this call gives false.
    return stream.status() != QDataStream::WriteFailed;
}

// Reads in exactly the order serialize writes. After a false result the target may be partly
// filled, so callers should discard it.
bool AdapterBridgeDataPrivate::readStored(QDataStream &stream, Stored &stored) const
{
    using StoredForm::read;
    if (!acceptHeader(stream, typeId(), "AdapterBridgeDataPrivate"))
        return false;
    read(stream, stored.adapterLinkType);
    read(stream, stored.alarmStatus);
    read(stream, stored.autoRebuild);
    read(stream, stored.bootLoader);
    read(stream, stored.device);
    read(stream, stored.diskCheckSpeed);
    read(stream, stored.driver);
    read(stream, stored.firmware);
    read(stream, stored.id);
    read(stream, stored.initSpeed);
    read(stream, stored.maxParityDisks);
    read(stream, stored.maxPD);
    read(stream, stored.migrateSpeed);
    read(stream, stored.nxpVersion);
    read(stream, stored.portCount);
    read(stream, stored.rebuildSpeed);
    read(stream, stored.revision);
    read(stream, stored.serial);
    read(stream, stored.smartPoll);
    read(stream, stored.subDevice);
    read(stream, stored.subVendor);
    read(stream, stored.reserved);
    read(stream, stored.supportRAIDMode);
    read(stream, stored.supportStripeSize);
    read(stream, stored.syncSpeed);
    read(stream, stored.vendor);
    // The reads are not checked one by one. If the data ends at, say, portCount, the status stays
    // ReadPastEnd through the remaining reads and is caught here.
    return stream.status() == QDataStream::Ok;
}

// Restores s from a stream without emitting change signals, so whoever calls it on an object in
// use has to tell the views itself.
bool AdapterBridgeDataPrivate::deserialize(QDataStream &stream)
{
    // Reading into a local keeps s whole when the stream is short or has a header that is not
    // accepted.
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    s = stored;
    return true;
}

} // namespace Models
