/*
 * Fills the disk record from XML and moves it to and from a binary stream. parseXml reads the
 * fields of the "PD" element one after another into s, signalling through the public object, then
 * rebuilds the feature list from a table. serialize writes a header and the fields of s, and
 * readStored reads them back in the same order. The stream holds no field names, so that order is
 * the format: a field added, removed or moved in one of the two must change in the other as well.
 */
#include "PDBridgeDataPrivate.h"

#include "StoredForm.h"

namespace Models {

namespace {

struct FeatureElement
{
    PDBridgeData::Feature feature;
    const char *element;
};

// The order of the rows decides the order of the features list. A new Feature value needs a row
// here, or parsing never reports it.
const FeatureElement featureElements[] = {
        {PDBridgeData::FeatureBGAControl, "SupportBGAControl"},
        {PDBridgeData::FeatureBGAPercentage, "SupportBGAPercentage"},
        {PDBridgeData::FeatureMediaPatrol, "SupportMediaPatrol"},
        {PDBridgeData::FeatureMigration, "SupportMigration"},
        {PDBridgeData::FeaturePerformanceControl, "SupportPerformanceControl"},
        {PDBridgeData::FeatureSMARTStatus, "SupportSMARTStatus"},
        {PDBridgeData::FeatureSpare, "SupportSpare"},
};

} // namespace

// Identifies this record type in the stream. serialize writes it and readStored checks against it,
// so changing it cuts the tie to records already stored.
QString PDBridgeDataPrivate::typeId()
{
    return QStringLiteral("E9C4D079-4DBB-4088-8C47-79BE373B82B1");
}

bool PDBridgeDataPrivate::parseXml(const QString &xml)
{
    const std::optional<ElementFields> fields = readElement(xml, PDBridgeData::elementName());
    // Nothing has been assigned yet, so a text without a readable element leaves the record as it
    // was and emits no signal.
    if (!fields)
        return false;
    const ElementFields &n = *fields;
    PDBridgeData *r = record();
    // The fallback is the same -1 that Stored starts with. A missing element therefore resets the
    // field to its initial value, and nothing from an earlier parse survives.
    assign(r, s.adapterId, value<int>(n, "AdapterID", -1), &PDBridgeData::adapterIdChanged);
    assign(r, s.bgaPercentage, value<int>(n, "BGAPercentage", 0),
           &PDBridgeData::bgaPercentageChanged);
    assign(r, s.bgaStatus,
           value<EnumTypes::BGAStatusType>(n, "BGAStatus", EnumTypes::BGAStatus_Undefined),
           &PDBridgeData::bgaStatusChanged);
    assign(r, s.currentSpeed, value<int>(n, "CurrentSpeed", 0), &PDBridgeData::currentSpeedChanged);
    assign(r, s.deviceType,
           value<EnumTypes::DeviceType>(n, "DeviceType", EnumTypes::Device_Undefined),
           &PDBridgeData::deviceTypeChanged);
    assign(r, s.firmware, trimmedText(n, "Firmware"), &PDBridgeData::firmwareChanged);
    assign(r, s.id, value<int>(n, "ID", -1), &PDBridgeData::idChanged);
    assign(r, s.model, trimmedText(n, "Model"), &PDBridgeData::modelChanged);
    assign(r, s.packageVDID, value<int>(n, "PackageVDID", -1), &PDBridgeData::packageVDIDChanged);
    assign(r, s.pdBGA, value<EnumTypes::PDBGAType>(n, "PDBGAType", EnumTypes::PDBGA_Undefined),
           &PDBridgeData::pdBGAChanged);
    assign(r, s.pdCache, value<EnumTypes::PDCacheType>(n, "PDCache", EnumTypes::PDCache_Undefined),
           &PDBridgeData::pdCacheChanged);
    // This number is the bit mask. The "Support..." elements read at the end fill the separate
    // features list.
    assign(r, s.pdFeature, value<uint>(n, "Feature", 0), &PDBridgeData::pdFeatureChanged);
    assignAndSignal(r, s.pdSmart, boolValue(n, "PDSMART"), &PDBridgeData::pdSMARTChanged);
    assign(r, s.pdStatus,
           value<EnumTypes::PDStatusType>(n, "PDStatus", EnumTypes::PDStatus_Undefined),
           &PDBridgeData::pdStatusChanged);
    assign(r, s.serial, trimmedText(n, "Serial"), &PDBridgeData::serialChanged);
    assign(r, s.size, byteSize(n, "Size"), &PDBridgeData::sizeChanged);
    // Each list is named by a pair of element names. The pair keeps them apart from single fields:
    // "SMARTID" with "ID" is the attribute list, while "ID" alone above is the disk's own number.
    assign(r, s.smartAttributeNames, trimmedList(n, "SMARTAttributeName", "AttributeName"),
           &PDBridgeData::smartAttributeNamesChanged);
    assign(r, s.smartCurrentValues, list<int>(n, "SMARTCurrentValue", "CurrentValue"),
           &PDBridgeData::smartCurrentValuesChanged);
    assign(r, s.smartIDs, list<int>(n, "SMARTID", "ID"), &PDBridgeData::smartIDsChanged);
    assign(r, s.smartRAWValues0, list<int>(n, "SMARTRawValue0", "RawValue0"),
           &PDBridgeData::smartRAWValues0Changed);
    assign(r, s.smartRAWValues1, list<int>(n, "SMARTRawValue1", "RawValue1"),
           &PDBridgeData::smartRAWValues1Changed);
    assign(r, s.smartStatusFlags, list<int>(n, "SMARTStatusFlags", "StatusFlags"),
           &PDBridgeData::smartStatusFlagsChanged);
    assign(r, s.smartThresholdValues, list<int>(n, "SMARTThresholdValue", "ThresholdValue"),
           &PDBridgeData::smartThresholdValuesChanged);
    assign(r, s.smartWorstValues, list<int>(n, "SMARTWorstValue", "WorstValue"),
           &PDBridgeData::smartWorstValuesChanged);
    // The same object can be parsed again. Without the clear, a second parse of a disk with two
    // features would leave four entries.
    features.clear();
    for (const FeatureElement &entry : featureElements) {
        if (boolValue(n, entry.element))
            features.append(entry.feature);
    }
    // Emitted once the list is complete, because PDItem passes it straight on and its listeners
    // may ask for the features at once.
    emit r->featuresChanged();
    return true;
}

bool PDBridgeDataPrivate::serialize(QDataStream &stream) const
{
    using StoredForm::write;
    writeHeader(typeId(), stream);
    write(stream, s.adapterId);
    write(stream, s.bgaPercentage);
    write(stream, s.bgaStatus);
    write(stream, s.currentSpeed);
    write(stream, s.deviceType);
    write(stream, s.firmware);
    write(stream, s.id);
    write(stream, s.model);
    write(stream, s.packageVDID);
    write(stream, s.pdBGA);
    write(stream, s.pdCache);
    write(stream, s.pdFeature);
    write(stream, s.pdSmart);
    write(stream, s.pdStatus);
    write(stream, s.serial);
    write(stream, s.size);
    write(stream, s.smartAttributeNames);
    write(stream, s.smartCurrentValues);
    write(stream, s.smartIDs);
    write(stream, s.smartRAWValues0);
    write(stream, s.smartRAWValues1);
    write(stream, s.smartStatusFlags);
    write(stream, s.smartThresholdValues);
    write(stream, s.smartWorstValues);
    // One check at the end is enough, since a QDataStream keeps its first error until the status
    // is reset.
    return stream.status() != QDataStream::WriteFailed;
}

bool PDBridgeDataPrivate::readStored(QDataStream &stream, Stored &stored) const
{
    using StoredForm::read;
    // The header comes before the fields and has to be consumed first. If it is refused, no field
    // is read.
    if (!acceptHeader(stream, typeId(), "PDBridgeDataPrivate"))
        return false;
    read(stream, stored.adapterId);
    read(stream, stored.bgaPercentage);
    read(stream, stored.bgaStatus);
    read(stream, stored.currentSpeed);
    read(stream, stored.deviceType);
    read(stream, stored.firmware);
    read(stream, stored.id);
    read(stream, stored.model);
    read(stream, stored.packageVDID);
    read(stream, stored.pdBGA);
    read(stream, stored.pdCache);
    read(stream, stored.pdFeature);
    read(stream, stored.pdSmart);
    read(stream, stored.pdStatus);
    read(stream, stored.serial);
    read(stream, stored.size);
    read(stream, stored.smartAttributeNames);
    read(stream, stored.smartCurrentValues);
    read(stream, stored.smartIDs);
    read(stream, stored.smartRAWValues0);
    read(stream, stored.smartRAWValues1);
    read(stream, stored.smartStatusFlags);
    read(stream, stored.smartThresholdValues);
    read(stream, stored.smartWorstValues);
    // Stricter than the check after writing: any status but Ok fails. If the data ends at the
    // tenth field, the status stays ReadPastEnd through the remaining reads and is seen here.
    return stream.status() == QDataStream::Ok;
}

bool PDBridgeDataPrivate::deserialize(QDataStream &stream)
{
    // Reading goes into a local copy, so a stream that breaks off halfway leaves the current
    // record whole.
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    // All fields are replaced at once by plain assignment, which emits no change signals.
    s = stored;
    return true;
}

} // namespace Models
