/*
 * Moves one array record between three forms: the device's XML element, the Stored struct in
 * memory and a binary QDataStream record. parseXml fills the fields one by one, passing each
 * field's change signal along, then rebuilds the feature list from a table. serialize and
 * readStored walk the same twenty Stored fields in the same order, behind a header made from
 * typeId. The encrypted flag and the feature list live outside Stored, so they come from the XML
 * and are not part of the binary record.
 */
#include "PackageVDBridgeDataPrivate.h"

#include "StoredForm.h"

namespace Models {

namespace {

// Ties a feature to the child element whose boolean switches it on. element points to a string
// literal, so nothing has to be freed.
struct FeatureElement
{
    PackageVDBridgeData::Feature feature;
    const char *element;
};

// The element names are spelled out because they do not follow from the enumerators:
// FeatureConsistencyCheck is read from SupportConsistencyCheckArray, but FeatureBGAControl from
// SupportBGAControl. parseXml finds only features that have a row here, and the row order becomes
// the order of the features list.
const FeatureElement featureElements[] = {
        {PackageVDBridgeData::FeatureAddSpareDrive, "SupportAddSpareDrive"},
        {PackageVDBridgeData::FeatureBGAControl, "SupportBGAControl"},
        {PackageVDBridgeData::FeatureBGAPercentage, "SupportBGAPercentage"},
        {PackageVDBridgeData::FeatureConsistencyCheck, "SupportConsistencyCheckArray"},
        {PackageVDBridgeData::FeatureConsistencyCheckAndFix, "SupportConsistencyCheckAndFixArray"},
        {PackageVDBridgeData::FeatureDeleteArray, "SupportDeleteArray"},
        {PackageVDBridgeData::FeatureDiskBlock, "SupportDiskBlock"},
        {PackageVDBridgeData::FeatureInitialization, "SupportInitialization"},
        {PackageVDBridgeData::FeatureMigration, "SupportMigration"},
        {PackageVDBridgeData::FeatureModifyArray, "SupportModifyArray"},
        {PackageVDBridgeData::FeatureName, "SupportName"},
        {PackageVDBridgeData::FeaturePDCache, "SupportPDCache"},
        {PackageVDBridgeData::FeatureRebuild, "SupportRebuild"},
        {PackageVDBridgeData::FeatureStripeSize, "SupportStripeSize"},
        {PackageVDBridgeData::FeatureVDCache, "SupportVDCache"},
        {PackageVDBridgeData::FeatureVDInitializedState, "SupportVDInitializedState"},
};

} // namespace

// serialize puts this id into the header and readStored hands the same one to acceptHeader, so a
// changed id no longer matches records already stored.
QString PackageVDBridgeDataPrivate::typeId()
{
    return QStringLiteral("6C71682B-7122-4C69-94DC-26135A8761EA");
}

bool PackageVDBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    if (!openElement(xml, PackageVDBridgeData::elementName(), reader))
        return false;
    const ElementFields n(reader.documentElement());
    PackageVDBridgeData *r = record();
    assign(r, s.available, byteSize(n, "Available"), &PackageVDBridgeData::availableChanged);
    assign(r, s.bgaPercentage, value<int>(n, "BGAPercentage", 0),
           &PackageVDBridgeData::bgaPercentageChanged);
    assign(r, s.bgaStatus,
           value<EnumTypes::BGAStatusType>(n, "BGAStatus", EnumTypes::BGAStatus_Undefined),
           &PackageVDBridgeData::bgaStatusChanged);
    assign(r, s.diskBlock, value<int>(n, "DiskBlock", -1), &PackageVDBridgeData::diskBlockChanged);
    assign(r, s.disks, list<int>(n, "Disks", "ID"), &PackageVDBridgeData::disksChanged);
    assign(r, s.id, value<int>(n, "ID", -1), &PackageVDBridgeData::idChanged);
    assign(r, s.name, value<QString>(n, "Name", QString()), &PackageVDBridgeData::nameChanged);
    assign(r, s.pdCache, value<EnumTypes::PDCacheType>(n, "PDCache", EnumTypes::PDCache_Undefined),
           &PackageVDBridgeData::pdCacheChanged);
    // The fallback is -1 here, not the 0 of a fresh Stored; PackageVDItem::missingDiskCount turns
    // either into 0 missing disks.
    assign(r, s.pdCount, value<int>(n, "PDCount", -1), &PackageVDBridgeData::pdCountChanged);
    assign(r, s.raid, value<EnumTypes::RAIDType>(n, "RAID", EnumTypes::RAID_Undefined),
           &PackageVDBridgeData::raidChanged);
    assign(r, s.size, byteSize(n, "Size"), &PackageVDBridgeData::sizeChanged);
    assign(r, s.spareDisks, list<int>(n, "SpareDisks", "ID"),
           &PackageVDBridgeData::spareDisksChanged);
    assign(r, s.stripeSize,
           value<EnumTypes::StripeSizeType>(n, "StripeSize", EnumTypes::StripeSize_Undefined),
           &PackageVDBridgeData::stripeSizeChanged);
    assign(r, s.targetDisks, list<int>(n, "TargetDisks", "ID"),
           &PackageVDBridgeData::targetDisksChanged);
    assign(r, s.targetRaid, value<EnumTypes::RAIDType>(n, "TargetRAID", EnumTypes::RAID_Undefined),
           &PackageVDBridgeData::targetRAIDChanged);
    assign(r, s.targetSize, byteSize(n, "TargetSize"), &PackageVDBridgeData::targetSizeChanged);
    assign(r, s.used, byteSize(n, "Used"), &PackageVDBridgeData::usedChanged);
    assign(r, s.vdBGA, value<EnumTypes::VDBGAType>(n, "VDBGAType", EnumTypes::VDBGA_Undefined),
           &PackageVDBridgeData::vdBGAChanged);
    assign(r, s.vdCache, value<EnumTypes::VDCacheType>(n, "VDCache", EnumTypes::VDCache_Undefined),
           &PackageVDBridgeData::vdCacheChanged);
    assign(r, s.vdStatus,
           value<EnumTypes::VDStatusType>(n, "VDStatus", EnumTypes::VDStatus_Undefined),
           &PackageVDBridgeData::vdStatusChanged);
    assign(r, encrypted, boolValue(n, "Encrypted"), &PackageVDBridgeData::encryptedChanged);
    // Rebuilt from scratch, so a feature whose element no longer reads as true drops out.
    features.clear();
    for (const FeatureElement &entry : featureElements) {
        if (boolValue(n, entry.element))
            features.append(entry.feature);
    }
    // Emitted after every successful parse, whether or not the list differs, and only once the
    // other fields are set. PackageVDItem relays it to helperStatusChanged, so its derived values
    // are read again from a complete record.
    emit r->featuresChanged();
    return true;
}

bool PackageVDBridgeDataPrivate::serialize(QDataStream &stream) const
{
    using StoredForm::write;
    // The fields follow without names, so their order and types are the format: a change here has
    // to be made in readStored too, or the later fields are read from the wrong bytes.
    writeHeader(typeId(), stream);
    write(stream, s.available);
    write(stream, s.bgaPercentage);
    write(stream, s.bgaStatus);
    write(stream, s.diskBlock);
    write(stream, s.disks);
    write(stream, s.id);
    write(stream, s.name);
    write(stream, s.pdCache);
    write(stream, s.pdCount);
    write(stream, s.raid);
    write(stream, s.size);
    write(stream, s.spareDisks);
    write(stream, s.stripeSize);
    write(stream, s.targetDisks);
    write(stream, s.targetRaid);
    write(stream, s.targetSize);
    write(stream, s.used);
    write(stream, s.vdBGA);
    write(stream, s.vdCache);
    write(stream, s.vdStatus);
    // QDataStream keeps its first error status until it is reset, so one check at the end covers
    // all the writes.
    return stream.status() != QDataStream::WriteFailed;
}

// Fills the caller's struct field by field, so after a false return it may hold a mix of read and
// default values.
bool PackageVDBridgeDataPrivate::readStored(QDataStream &stream, Stored &stored) const
{
    using StoredForm::read;
    if (!acceptHeader(stream, typeId(), "PackageVDBridgeDataPrivate"))
        return false;
    read(stream, stored.available);
    read(stream, stored.bgaPercentage);
    read(stream, stored.bgaStatus);
    read(stream, stored.diskBlock);
    read(stream, stored.disks);
    read(stream, stored.id);
    read(stream, stored.name);
    read(stream, stored.pdCache);
    read(stream, stored.pdCount);
    read(stream, stored.raid);
    read(stream, stored.size);
    read(stream, stored.spareDisks);
    read(stream, stored.stripeSize);
    read(stream, stored.targetDisks);
    read(stream, stored.targetRaid);
    read(stream, stored.targetSize);
    read(stream, stored.used);
    read(stream, stored.vdBGA);
    read(stream, stored.vdCache);
    read(stream, stored.vdStatus);
    // serialize looks only for WriteFailed, but this needs Ok, so a record that ends early and
    // corrupt data are both refused.
    return stream.status() == QDataStream::Ok;
}

// Replaces the stored fields without emitting change signals itself; encrypted and features keep
// the values they had.
bool PackageVDBridgeDataPrivate::deserialize(QDataStream &stream)
{
    // Reading into a local first leaves s as it was when the record is refused or cut short.
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    s = stored;
    return true;
}

} // namespace Models
