/*
 * Gives Qt properties to one schedule record whose values live in a separate private object. Each
 * getter reads a field of that object's Stored struct, and each setter hands the field, the new
 * value and the matching change signal to the shared assign helper, the same one parseXml uses.
 * Reading a stored record replaces the whole struct instead and so raises none of these signals.
 * Subclasses can supply a larger private object through the protected constructor.
 */
#include "ScheduleBridgeData.h"

#include "ScheduleBridgeDataPrivate.h"

namespace Models {

ScheduleBridgeData::ScheduleBridgeData(QObject *parent)
    : ScheduleBridgeData(std::make_unique<ScheduleBridgeDataPrivate>(), parent)
{}

// The private object is handed over to the AbstractBridgeData base. QObject is named first because
// bases are built in the order of their declaration.
ScheduleBridgeData::ScheduleBridgeData(std::unique_ptr<ScheduleBridgeDataPrivate> d,
                                       QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

// The cast is not checked at run time. It holds because both constructors accept nothing but a
// ScheduleBridgeDataPrivate or a class derived from it.
ScheduleBridgeDataPrivate *ScheduleBridgeData::d() const
{
    return static_cast<ScheduleBridgeDataPrivate *>(bridgeData());
}

// Used both to open the element in parseXml and to pick the elements of a schedule answer in the
// list model, so it has to equal the tag in the document.
QString ScheduleBridgeData::elementName()
{
    return QStringLiteral("Schedule");
}

int ScheduleBridgeData::adapterID() const
{
    return d()->s.adapterID;
}

void ScheduleBridgeData::setAdapterID(int value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.adapterID, value,
                                      &ScheduleBridgeData::adapterIDChanged);
}

QString ScheduleBridgeData::adapterSN() const
{
    return d()->s.adapterSN;
}

// The list model compares this with the current adapter's serial before it uses the array id, so a
// changed serial can change which array the row belongs to.
void ScheduleBridgeData::setAdapterSN(const QString &value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.adapterSN, value,
                                      &ScheduleBridgeData::adapterSNChanged);
}

QString ScheduleBridgeData::creationDateTimeString() const
{
    return d()->s.creationDateTimeString;
}

// Stores the text unparsed; ScheduleItem reads the leading eight characters as a date when it
// needs one.
void ScheduleBridgeData::setCreationDateTimeString(const QString &value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.creationDateTimeString, value,
                                      &ScheduleBridgeData::creationDateTimeStringChanged);
}

int ScheduleBridgeData::id() const
{
    return d()->s.id;
}

void ScheduleBridgeData::setId(int value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.id, value, &ScheduleBridgeData::idChanged);
}

int ScheduleBridgeData::packageVDID() const
{
    return d()->s.packageVDID;
}

// Changing the id does not rename the target of a ScheduleItem; the list model sets that name
// during a fetch.
void ScheduleBridgeData::setPackageVDID(int value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.packageVDID, value,
                                      &ScheduleBridgeData::packageVDIDChanged);
}

EnumTypes::RAIDType ScheduleBridgeData::raid() const
{
    return d()->s.raid;
}

void ScheduleBridgeData::setRaid(EnumTypes::RAIDType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.raid, value, &ScheduleBridgeData::raidChanged);
}

EnumTypes::ErrorType ScheduleBridgeData::result() const
{
    return d()->s.result;
}

void ScheduleBridgeData::setResult(EnumTypes::ErrorType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.result, value,
                                      &ScheduleBridgeData::resultChanged);
}

EnumTypes::ScheduleType ScheduleBridgeData::scheduleType() const
{
    return d()->s.scheduleType;
}

// In a ScheduleItem this also signals a new start time, because the type decides which text
// supplies the date.
void ScheduleBridgeData::setScheduleType(EnumTypes::ScheduleType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.scheduleType, value,
                                      &ScheduleBridgeData::scheduleTypeChanged);
}

QString ScheduleBridgeData::settingDateString() const
{
    return d()->s.settingDateString;
}

void ScheduleBridgeData::setSettingDateString(const QString &value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.settingDateString, value,
                                      &ScheduleBridgeData::settingDateStringChanged);
}

int ScheduleBridgeData::settingDateSupplement() const
{
    return d()->s.settingDateSupplement;
}

void ScheduleBridgeData::setSettingDateSupplement(int value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.settingDateSupplement, value,
                                      &ScheduleBridgeData::settingDateSupplementChanged);
}

QString ScheduleBridgeData::settingTimeString() const
{
    return d()->s.settingTimeString;
}

void ScheduleBridgeData::setSettingTimeString(const QString &value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.settingTimeString, value,
                                      &ScheduleBridgeData::settingTimeStringChanged);
}

EnumTypes::ScheduleStatusType ScheduleBridgeData::status() const
{
    return d()->s.status;
}

// A daily, weekly or monthly ScheduleItem has a listed date just while this is
// ScheduleStatus_NotStart, so its start time is signalled as changed too.
void ScheduleBridgeData::setStatus(EnumTypes::ScheduleStatusType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.status, value,
                                      &ScheduleBridgeData::statusChanged);
}

EnumTypes::VDBGAType ScheduleBridgeData::vdBGAType() const
{
    return d()->s.vdBGAType;
}

// ScheduleItem derives its job name from this value and passes the signal on.
void ScheduleBridgeData::setVdBGAType(EnumTypes::VDBGAType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.vdBGAType, value,
                                      &ScheduleBridgeData::vdBGATypeChanged);
}

EnumTypes::VDStatusType ScheduleBridgeData::vdStatus() const
{
    return d()->s.vdStatus;
}

void ScheduleBridgeData::setVdStatus(EnumTypes::VDStatusType value)
{
    ScheduleBridgeDataPrivate::assign(this, d()->s.vdStatus, value,
                                      &ScheduleBridgeData::vdStatusChanged);
}

} // namespace Models
