/*
 * Keeps an event record's fields in one plain struct inside a private object and exposes them as
 * Qt properties. Getters return a field of d()->s; setters hand that field, the new value and the
 * matching notify signal to EventBridgeDataPrivate::assign, the same route parseXml takes. The
 * public constructor makes the private object itself, while the protected one accepts a more
 * derived one, as EventItem needs. Nothing is cached in this class, so when deserialize replaces s
 * as a whole the next getter call already sees it.
 */
#include "EventBridgeData.h"

#include "EventBridgeDataPrivate.h"

namespace Models {

EventBridgeData::EventBridgeData(QObject *parent)
    : EventBridgeData(std::make_unique<EventBridgeDataPrivate>(), parent)
{}

// The private object arrives ready made and its ownership moves on to AbstractBridgeData.
// EventItem passes an EventItemPrivate through here, so one object serves both levels of the class
// hierarchy.
EventBridgeData::EventBridgeData(std::unique_ptr<EventBridgeDataPrivate> d, QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

// The static_cast makes no check at run time; it holds because both constructors admit only an
// EventBridgeDataPrivate or a class derived from it. The result is non-const although the method
// is const, which lets getters and setters share it.
EventBridgeDataPrivate *EventBridgeData::d() const
{
    return static_cast<EventBridgeDataPrivate *>(bridgeData());
}

QString EventBridgeData::elementName()
{
    return QStringLiteral("Event");
}

int EventBridgeData::adapterID() const
{
    return d()->s.adapterID;
}

void EventBridgeData::setAdapterID(int value)
{
    EventBridgeDataPrivate::assign(this, d()->s.adapterID, value,
                                   &EventBridgeData::adapterIDChanged);
}

QString EventBridgeData::adapterSN() const
{
    return d()->s.adapterSN;
}

void EventBridgeData::setAdapterSN(const QString &value)
{
    EventBridgeDataPrivate::assign(this, d()->s.adapterSN, value,
                                   &EventBridgeData::adapterSNChanged);
}

int EventBridgeData::code() const
{
    return d()->s.code;
}

// The signal matters beyond this property: EventItem chains codeChanged to descriptionChanged,
// since the code selects the entry of the text table.
void EventBridgeData::setCode(int value)
{
    EventBridgeDataPrivate::assign(this, d()->s.code, value, &EventBridgeData::codeChanged);
}

int EventBridgeData::deviceID() const
{
    return d()->s.deviceID;
}

void EventBridgeData::setDeviceID(int value)
{
    EventBridgeDataPrivate::assign(this, d()->s.deviceID, value, &EventBridgeData::deviceIDChanged);
}

EnumTypes::EvtClassType EventBridgeData::evtClass() const
{
    return d()->s.evtClass;
}

void EventBridgeData::setEvtClass(EnumTypes::EvtClassType value)
{
    EventBridgeDataPrivate::assign(this, d()->s.evtClass, value, &EventBridgeData::evtClassChanged);
}

EnumTypes::EvtSeverityType EventBridgeData::evtSeverity() const
{
    return d()->s.evtSeverity;
}

void EventBridgeData::setEvtSeverity(EnumTypes::EvtSeverityType value)
{
    EventBridgeDataPrivate::assign(this, d()->s.evtSeverity, value,
                                   &EventBridgeData::evtSeverityChanged);
}

int EventBridgeData::id() const
{
    return d()->s.id;
}

void EventBridgeData::setId(int value)
{
    EventBridgeDataPrivate::assign(this, d()->s.id, value, &EventBridgeData::idChanged);
}

QString EventBridgeData::packageVDName() const
{
    return d()->s.packageVDName;
}

void EventBridgeData::setPackageVDName(const QString &value)
{
    EventBridgeDataPrivate::assign(this, d()->s.packageVDName, value,
                                   &EventBridgeData::packageVDNameChanged);
}

// The list is returned by value. QList shares its storage until one side writes, so the copy is
// cheap and a caller that changes it leaves the record alone.
QList<int> EventBridgeData::params() const
{
    return d()->s.params;
}

void EventBridgeData::setParams(const QList<int> &value)
{
    EventBridgeDataPrivate::assign(this, d()->s.params, value, &EventBridgeData::paramsChanged);
}

EnumTypes::RAIDType EventBridgeData::raidAfterMigration() const
{
    return d()->s.raidAfterMigration;
}

// The signal is spelled with a capital RAID although the property starts in lower case, so a
// connect must use the signal's own spelling.
void EventBridgeData::setRaidAfterMigration(EnumTypes::RAIDType value)
{
    EventBridgeDataPrivate::assign(this, d()->s.raidAfterMigration, value,
                                   &EventBridgeData::RAIDAfterMigrationChanged);
}

EnumTypes::RAIDType EventBridgeData::raidBeforeMigration() const
{
    return d()->s.raidBeforeMigration;
}

void EventBridgeData::setRaidBeforeMigration(EnumTypes::RAIDType value)
{
    EventBridgeDataPrivate::assign(this, d()->s.raidBeforeMigration, value,
                                   &EventBridgeData::RAIDBeforeMigrationChanged);
}

int EventBridgeData::senseDataLength() const
{
    return d()->s.senseDataLength;
}

void EventBridgeData::setSenseDataLength(int value)
{
    EventBridgeDataPrivate::assign(this, d()->s.senseDataLength, value,
                                   &EventBridgeData::senseDataLengthChanged);
}

QList<int> EventBridgeData::senseDatas() const
{
    return d()->s.senseDatas;
}

void EventBridgeData::setSenseDatas(const QList<int> &value)
{
    EventBridgeDataPrivate::assign(this, d()->s.senseDatas, value,
                                   &EventBridgeData::senseDatasChanged);
}

qulonglong EventBridgeData::timeStamp() const
{
    return d()->s.timeStamp;
}

// EventItem chains this signal to its three date and time signals, so a time written past this
// setter does not refresh the shown texts.
void EventBridgeData::setTimeStamp(qulonglong value)
{
    EventBridgeDataPrivate::assign(this, d()->s.timeStamp, value,
                                   &EventBridgeData::timeStampChanged);
}

} // namespace Models
