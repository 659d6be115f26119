/*
 * Declares the schedule record as a set of Qt properties, so that QML and the list model can read,
 * write and observe it. The values themselves are kept behind a forward-declared private class,
 * which also does the XML parsing and the storing. That keeps the field layout out of this header,
 * and ScheduleItem can build on the record by passing in its own private object.
 */
#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

// Stays incomplete here; code that creates the object or reaches its fields needs the private
// header.
class ScheduleBridgeDataPrivate;

// One scheduled background job as the "Schedule" element of a schedule answer describes it.
// The date, time and creation texts are held exactly as the document gives them.
class ScheduleBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(QString creationDateTimeString READ creationDateTimeString WRITE
                       setCreationDateTimeString NOTIFY creationDateTimeStringChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)
    Q_PROPERTY(EnumTypes::ErrorType result READ result WRITE setResult NOTIFY resultChanged)
    Q_PROPERTY(EnumTypes::ScheduleType scheduleType READ scheduleType WRITE setScheduleType NOTIFY
                       scheduleTypeChanged)
    Q_PROPERTY(QString settingDateString READ settingDateString WRITE setSettingDateString NOTIFY
                       settingDateStringChanged)
    Q_PROPERTY(int settingDateSupplement READ settingDateSupplement WRITE setSettingDateSupplement
                       NOTIFY settingDateSupplementChanged)
    Q_PROPERTY(QString settingTimeString READ settingTimeString WRITE setSettingTimeString NOTIFY
                       settingTimeStringChanged)
    Q_PROPERTY(
            EnumTypes::ScheduleStatusType status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(EnumTypes::VDBGAType vdBGAType READ vdBGAType WRITE setVdBGAType NOTIFY
                       vdBGATypeChanged)
    Q_PROPERTY(
            EnumTypes::VDStatusType vdStatus READ vdStatus WRITE setVdStatus NOTIFY vdStatusChanged)

public:
    // Starts with the defaults of the Stored struct: -1 for numbers, empty texts and the undefined
    // value of each enum.
    explicit ScheduleBridgeData(QObject *parent = nullptr);

    // "Schedule"
    static QString elementName();

    int adapterID() const;
    void setAdapterID(int value);
    // Serial of the adapter the schedule belongs to. Array ids are matched to names only when it
    // equals the current adapter's serial.
    QString adapterSN() const;
    void setAdapterSN(const QString &value);
    // Filled from the element's StartTime field, not from one named after the property.
    QString creationDateTimeString() const;
    void setCreationDateTimeString(const QString &value);
    // The element's Index field. Remove commands send it back to name the schedule, and
    // replaceSchedule refuses it when negative.
    int id() const;
    void setId(int value);
    // Matched against PackageVDItem::id() to find the array's name.
    int packageVDID() const;
    void setPackageVDID(int value);
    EnumTypes::RAIDType raid() const;
    void setRaid(EnumTypes::RAIDType value);
    EnumTypes::ErrorType result() const;
    void setResult(EnumTypes::ErrorType value);
    EnumTypes::ScheduleType scheduleType() const;
    void setScheduleType(EnumTypes::ScheduleType value);
    // Expected as "yyyyMMdd" by ScheduleItem, but not checked here.
    QString settingDateString() const;
    void setSettingDateString(const QString &value);
    // Is -1 when the document gives no value, whereas the short addSchedule overload sends 0.
    int settingDateSupplement() const;
    void setSettingDateSupplement(int value);
    QString settingTimeString() const;
    void setSettingTimeString(const QString &value);
    EnumTypes::ScheduleStatusType status() const;
    void setStatus(EnumTypes::ScheduleStatusType value);
    EnumTypes::VDBGAType vdBGAType() const;
    void setVdBGAType(EnumTypes::VDBGAType value);
    EnumTypes::VDStatusType vdStatus() const;
    void setVdStatus(EnumTypes::VDStatusType value);

signals:
    // The change signals carry no arguments, so a receiver reads the property anew. ScheduleItem
    // also relies on their equal signature when it connects several of them in one loop.
    void adapterIDChanged();
    void adapterSNChanged();
    void creationDateTimeStringChanged();
    void idChanged();
    void packageVDIDChanged();
    void raidChanged();
    void resultChanged();
    void scheduleTypeChanged();
    void settingDateStringChanged();
    void settingDateSupplementChanged();
    void settingTimeStringChanged();
    void statusChanged();
    void vdBGATypeChanged();
    void vdStatusChanged();

protected:
    // For subclasses with more fields; the object passed in must be of the type that the
    // subclass's own d() casts to.
    ScheduleBridgeData(std::unique_ptr<ScheduleBridgeDataPrivate> d, QObject *parent);

private:
    // Not virtual: ScheduleItem hides it with a version that returns its own private type.
    ScheduleBridgeDataPrivate *d() const;
};

} // namespace Models
