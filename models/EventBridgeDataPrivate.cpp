/*
 * Fills an event record from XML and moves it to and from a binary stream. The XML path assigns
 * the fields one by one on the public object, each with its signal, while the stream path reads a
 * whole Stored aside and copies it in at the end. writeStored and readStored tell fields apart by
 * position alone, so both must list the same fields in the same order. They take the Stored as an
 * argument and so also work for data that is not this record's s.
 */
#include "EventBridgeDataPrivate.h"

#include "StoredForm.h"

namespace Models {

// writeStored passes this to writeHeader and readStored passes it to acceptHeader, so data already
// stored is tied to this exact text.
QString EventBridgeDataPrivate::typeId()
{
    return QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");
}

// Returns false before any field is touched when openElement fails, and true in every other case.
// The fields are assigned one after another, so a slot run by an early signal may still find
// former values in the later ones.
bool EventBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    if (!openElement(xml, EventBridgeData::elementName(), reader))
        return false;
    const ElementFields n(reader.documentElement());
    EventBridgeData *r = record();
    assign(r, s.adapterID, value<int>(n, "AdapterID", -1), &EventBridgeData::adapterIDChanged);
    // Some tags differ from the field they fill: Serial goes to adapterSN, Index to id, Name to
    // packageVDName, and After and Before to the two RAID fields. The last argument of each value
    // call repeats the default in Stored; keep the two equal.
    assign(r, s.adapterSN, value<QString>(n, "Serial", QString()),
           &EventBridgeData::adapterSNChanged);
    assign(r, s.code, value<int>(n, "Code", -1), &EventBridgeData::codeChanged);
    assign(r, s.deviceID, value<int>(n, "DeviceID", -1), &EventBridgeData::deviceIDChanged);
    assign(r, s.evtClass, value<EnumTypes::EvtClassType>(n, "Class", EnumTypes::EvtClass_Undefined),
           &EventBridgeData::evtClassChanged);
    assign(r, s.evtSeverity,
           value<EnumTypes::EvtSeverityType>(n, "Severity", EnumTypes::EvtSeverity_Undefined),
           &EventBridgeData::evtSeverityChanged);
    assign(r, s.id, value<int>(n, "Index", -1), &EventBridgeData::idChanged);
    assign(r, s.packageVDName, value<QString>(n, "Name", QString()),
           &EventBridgeData::packageVDNameChanged);
    assign(r, s.params, list<int>(n, "Params", "Param"), &EventBridgeData::paramsChanged);
    assign(r, s.raidAfterMigration,
           value<EnumTypes::RAIDType>(n, "After", EnumTypes::RAID_Undefined),
           &EventBridgeData::RAIDAfterMigrationChanged);
    assign(r, s.raidBeforeMigration,
           value<EnumTypes::RAIDType>(n, "Before", EnumTypes::RAID_Undefined),
           &EventBridgeData::RAIDBeforeMigrationChanged);
    assign(r, s.senseDataLength, value<int>(n, "SenseDataLength", 0),
           &EventBridgeData::senseDataLengthChanged);
    assign(r, s.senseDatas, list<int>(n, "SenseDatas", "SenseData"),
           &EventBridgeData::senseDatasChanged);
    assign(r, s.timeStamp, value<qulonglong>(n, "TimeStamp", 0),
           &EventBridgeData::timeStampChanged);
    return true;
}

bool EventBridgeDataPrivate::serialize(QDataStream &stream) const
{
    return writeStored(stream, s);
}

bool EventBridgeDataPrivate::writeStored(QDataStream &stream, const Stored &stored) const
{
    using StoredForm::write;
    writeHeader(typeId(), stream);
    write(stream, stored.adapterID);
    write(stream, stored.adapterSN);
    write(stream, stored.code);
    write(stream, stored.deviceID);
    write(stream, stored.evtClass);
    write(stream, stored.evtSeverity);
    write(stream, stored.id);
    write(stream, stored.packageVDName);
    write(stream, stored.params);
    write(stream, stored.raidAfterMigration);
    write(stream, stored.raidBeforeMigration);
    write(stream, stored.senseDataLength);
    write(stream, stored.senseDatas);
    write(stream, stored.timeStamp);
    // One check after the last write is enough, because QDataStream keeps an error status until it
    // is reset.
    return stream.status() != QDataStream::WriteFailed;
}

// On false, stored may be partly filled, so a caller should discard it. The header is checked
// first, and no field is read when it is refused.
bool EventBridgeDataPrivate::readStored(QDataStream &stream, Stored &stored) const
{
    using StoredForm::read;
    if (!acceptHeader(stream, typeId(), "EventBridgeDataPrivate"))
        return false;
    read(stream, stored.adapterID);
    read(stream, stored.adapterSN);
    read(stream, stored.code);
    read(stream, stored.deviceID);
    read(stream, stored.evtClass);
    read(stream, stored.evtSeverity);
    read(stream, stored.id);
    read(stream, stored.packageVDName);
    read(stream, stored.params);
    read(stream, stored.raidAfterMigration);
    read(stream, stored.raidBeforeMigration);
    read(stream, stored.senseDataLength);
    read(stream, stored.senseDatas);
    read(stream, stored.timeStamp);
    return stream.status() == QDataStream::Ok;
}

bool EventBridgeDataPrivate::deserialize(QDataStream &stream)
{
    // Reading into a local keeps s whole: a stream that ends after the fifth field leaves the
    // record as it was. The final copy bypasses assign, so no notify signal is emitted here.
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    s = stored;
    return true;
}

} // namespace Models
