/*
 * Offers one event as a QObject whose properties match the fields of
 * EventBridgeDataPrivate::Stored one to one. The values live in the private object handed to
 * AbstractBridgeData, and this class adds typed access and a notify signal for each of them. A new
 * field therefore needs a property, accessors and a signal here, a member in Stored, and its place
 * in parseXml, writeStored and readStored.
 */
#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class EventBridgeDataPrivate;

// One device event as the "Event" element of an Events document describes it. The event row
// derives from it; the saved event history keeps event rows in this record's stored form.
class EventBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(int code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(
            EnumTypes::EvtClassType evtClass READ evtClass WRITE setEvtClass NOTIFY evtClassChanged)
    Q_PROPERTY(EnumTypes::EvtSeverityType evtSeverity READ evtSeverity WRITE setEvtSeverity NOTIFY
                       evtSeverityChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString packageVDName READ packageVDName WRITE setPackageVDName NOTIFY
                       packageVDNameChanged)
    Q_PROPERTY(QList<int> params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(EnumTypes::RAIDType raidAfterMigration READ raidAfterMigration WRITE
                       setRaidAfterMigration NOTIFY RAIDAfterMigrationChanged)
    Q_PROPERTY(EnumTypes::RAIDType raidBeforeMigration READ raidBeforeMigration WRITE
                       setRaidBeforeMigration NOTIFY RAIDBeforeMigrationChanged)
    Q_PROPERTY(int senseDataLength READ senseDataLength WRITE setSenseDataLength NOTIFY
                       senseDataLengthChanged)
    Q_PROPERTY(QList<int> senseDatas READ senseDatas WRITE setSenseDatas NOTIFY senseDatasChanged)
    Q_PROPERTY(qulonglong timeStamp READ timeStamp WRITE setTimeStamp NOTIFY timeStampChanged)

public:
    // A new record holds the defaults of Stored: -1 for adapterID, code, deviceID and id, the
    // Undefined enum values, 0 for senseDataLength and timeStamp, and empty texts and lists.
    explicit EventBridgeData(QObject *parent = nullptr);

    // "Event"
    static QString elementName();

    int adapterID() const;
    void setAdapterID(int value);
    QString adapterSN() const;
    void setAdapterSN(const QString &value);
    // Has a meaning only together with evtClass, because EventItem looks the code up in the text
    // table of that class.
    int code() const;
    void setCode(int value);
    int deviceID() const;
    void setDeviceID(int value);
    EnumTypes::EvtClassType evtClass() const;
    void setEvtClass(EnumTypes::EvtClassType value);
    EnumTypes::EvtSeverityType evtSeverity() const;
    void setEvtSeverity(EnumTypes::EvtSeverityType value);
    int id() const;
    void setId(int value);
    QString packageVDName() const;
    void setPackageVDName(const QString &value);
    // Order matters: the event texts take these values from the front, one for each placeholder
    // number still open.
    QList<int> params() const;
    void setParams(const QList<int> &value);
    EnumTypes::RAIDType raidAfterMigration() const;
    void setRaidAfterMigration(EnumTypes::RAIDType value);
    EnumTypes::RAIDType raidBeforeMigration() const;
    void setRaidBeforeMigration(EnumTypes::RAIDType value);
    // Read from an element of its own, not computed from the size of senseDatas.
    int senseDataLength() const;
    void setSenseDataLength(int value);
    QList<int> senseDatas() const;
    void setSenseDatas(const QList<int> &value);
    // Seconds since the epoch, as EventItem converts it; 0 is also the default.
    qulonglong timeStamp() const;
    void setTimeStamp(qulonglong value);

signals:
    // The notify signals carry no value, so a receiver reads the new one through the getter.
    void adapterIDChanged();
    void adapterSNChanged();
    void codeChanged();
    void deviceIDChanged();
    void evtClassChanged();
    void evtSeverityChanged();
    void idChanged();
    void packageVDNameChanged();
    void paramsChanged();
    void RAIDAfterMigrationChanged();
    void RAIDBeforeMigrationChanged();
    void senseDataLengthChanged();
    void senseDatasChanged();
    void timeStampChanged();

protected:
    // For derived classes that keep more state: they pass their own subclass of the private
    // object, and the record takes ownership of it.
    EventBridgeData(std::unique_ptr<EventBridgeDataPrivate> d, QObject *parent);

private:
    EventBridgeDataPrivate *d() const;
};

} // namespace Models
