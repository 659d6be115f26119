/*
 * Moves a schedule record between its three forms: the XML element, the fields in memory and the
 * binary stream. Parsing assigns field by field and names a change signal for each, while reading
 * from a stream fills a separate struct and takes it over as a whole, without signals. Writing and
 * reading must list the fields in the same order, because the stream holds no field names.
 */
#include "ScheduleBridgeDataPrivate.h"

#include "StoredForm.h"

namespace Models {

// Passed to the header calls on both the writing and the reading side, so changing it separates
// new code from records already stored.
QString ScheduleBridgeDataPrivate::typeId()
{
    return QStringLiteral("BE60EBD0-6379-4F3F-B6A5-4F6899411429");
}

// When the element cannot be opened, this returns before the first assignment and the record keeps
// its values.
bool ScheduleBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    if (!openElement(xml, ScheduleBridgeData::elementName(), reader))
        return false;
    const ElementFields n(reader.documentElement());
    ScheduleBridgeData *r = record();
    // The last argument to value is the fallback and equals the default in Stored, so parsing into
    // a used record does not keep an old value for a field the element lacks.
    assign(r, s.adapterID, value<int>(n, "AdapterID", -1), &ScheduleBridgeData::adapterIDChanged);
    assign(r, s.adapterSN, value<QString>(n, "AdapterSN", QString()),
           &ScheduleBridgeData::adapterSNChanged);
    assign(r, s.creationDateTimeString, value<QString>(n, "StartTime", QString()),
           &ScheduleBridgeData::creationDateTimeStringChanged);
    // The schedule's id is called Index in the document, as it is in the remove command.
    assign(r, s.id, value<int>(n, "Index", -1), &ScheduleBridgeData::idChanged);
    assign(r, s.packageVDID, value<int>(n, "PackageVDID", -1),
           &ScheduleBridgeData::packageVDIDChanged);
    assign(r, s.raid, value<EnumTypes::RAIDType>(n, "RAID", EnumTypes::RAID_Undefined),
           &ScheduleBridgeData::raidChanged);
    assign(r, s.result, value<EnumTypes::ErrorType>(n, "Result", EnumTypes::Error_Undefined),
           &ScheduleBridgeData::resultChanged);
    assign(r, s.scheduleType,
           value<EnumTypes::ScheduleType>(n, "ScheduleType", EnumTypes::Schedule_Undefined),
           &ScheduleBridgeData::scheduleTypeChanged);
    assign(r, s.settingDateString, value<QString>(n, "SettingDate", QString()),
           &ScheduleBridgeData::settingDateStringChanged);
    assign(r, s.settingDateSupplement, value<int>(n, "SettingDateSupplement", -1),
           &ScheduleBridgeData::settingDateSupplementChanged);
    assign(r, s.settingTimeString, value<QString>(n, "SettingTime", QString()),
           &ScheduleBridgeData::settingTimeStringChanged);
    assign(r, s.status,
           value<EnumTypes::ScheduleStatusType>(n, "Status", EnumTypes::ScheduleStatus_Undefined),
           &ScheduleBridgeData::statusChanged);
    assign(r, s.vdBGAType, value<EnumTypes::VDBGAType>(n, "VDBGAType", EnumTypes::VDBGA_Undefined),
           &ScheduleBridgeData::vdBGATypeChanged);
    assign(r, s.vdStatus,
           value<EnumTypes::VDStatusType>(n, "VDStatus", EnumTypes::VDStatus_Undefined),
           &ScheduleBridgeData::vdStatusChanged);
    return true;
}

bool ScheduleBridgeDataPrivate::serialize(QDataStream &stream) const
{
    using StoredForm::write;
    // The header comes first because readStored checks it before touching any field.
    writeHeader(typeId(), stream);
    write(stream, s.adapterID);
    write(stream, s.adapterSN);
    write(stream, s.creationDateTimeString);
    // Neighbouring integers show why the order matters: swapping id and packageVDID on one side
    // alone would still read without an error, but with the two values exchanged.
    write(stream, s.id);
    write(stream, s.packageVDID);
    write(stream, s.raid);
    write(stream, s.result);
    write(stream, s.scheduleType);
    write(stream, s.settingDateString);
    write(stream, s.settingDateSupplement);
    write(stream, s.settingTimeString);
    write(stream, s.status);
    write(stream, s.vdBGAType);
    write(stream, s.vdStatus);
    // One check at the end is enough, since QDataStream keeps its first error until the status is
    // reset.
    return stream.status() != QDataStream::WriteFailed;
}

bool ScheduleBridgeDataPrivate::readStored(QDataStream &stream, Stored &stored) const
{
    using StoredForm::read;
    if (!acceptHeader(stream, typeId(), "ScheduleBridgeDataPrivate"))
        return false;
    read(stream, stored.adapterID);
    read(stream, stored.adapterSN);
    read(stream, stored.creationDateTimeString);
    read(stream, stored.id);
    read(stream, stored.packageVDID);
    read(stream, stored.raid);
    read(stream, stored.result);
    read(stream, stored.scheduleType);
    read(stream, stored.settingDateString);
    read(stream, stored.settingDateSupplement);
    read(stream, stored.settingTimeString);
    read(stream, stored.status);
    read(stream, stored.vdBGAType);
    read(stream, stored.vdStatus);
    // A stream that ends early leaves ReadPastEnd here, so a partly filled struct is reported as a
    // failure.
    return stream.status() == QDataStream::Ok;
}

bool ScheduleBridgeDataPrivate::deserialize(QDataStream &stream)
{
    // Read into a local first, so that a refused header or a short stream leaves the current
    // fields as they were.
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    s = stored;
    return true;
}

} // namespace Models
