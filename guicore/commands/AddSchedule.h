#pragma once

#include "AbstractCommand.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace Commands {

class AddSchedulePrivate;

// Schedules a background task of an array. The properties are in the GUI's terms: SettingTime
// "hhmm", SettingDate "yyyyMMdd" (the first day it may run), SettingDateSupplement the weekday 1
// (Monday) to 7 (Sunday) of a weekly schedule or the day 1 to 28 of a monthly one, VDBGAType an
// EnumTypes::VDBGAType. The request is in the bridge's terms, which the bridge's schedule store
// defines: media patrol is task 33; a run-once schedule sends the date as SettingDate, the others
// send the repeat interval 1 there and the date as StartDate, the first day they may run; a
// weekly schedule sends its weekday as 0 (Sunday) to 6. Replaces, when not -1, is the index of
// the schedule that this one takes the place of in one write of the store (an edit): the store
// then holds either the old schedule or the new one, never both nor neither. Whether an adapter
// may hold schedules is asked with Conditions::GetScheduleSupport, never with an add.
// The job is for the selected enclosure: AdapterID is the number the program read for it, and
// the controller binding sends the number it finds for the selection's key when it sends
// (Nolva::withScheduleAdapter), as a rescan may have given the number read to another enclosure.
class AddSchedule : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int AdapterID READ AdapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(int PackageVDID READ PackageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::VDBGAType VDBGAType READ VDBGAType WRITE setVDBGAType NOTIFY
                       vdBGATypeChanged)
    Q_PROPERTY(EnumTypes::ScheduleType ScheduleType READ ScheduleType WRITE setScheduleType NOTIFY
                       scheduleTypeChanged)
    Q_PROPERTY(QString SettingTime READ SettingTime WRITE setSettingTime NOTIFY settingTimeChanged)
    Q_PROPERTY(QString SettingDate READ SettingDate WRITE setSettingDate NOTIFY settingDateChanged)
    Q_PROPERTY(int SettingDateSupplement READ SettingDateSupplement WRITE setSettingDateSupplement
                       NOTIFY settingDateSupplementChanged)
    Q_PROPERTY(int Replaces READ Replaces WRITE setReplaces NOTIFY replacesChanged)

public:
    explicit AddSchedule(QObject *parent = nullptr);

    int AdapterID() const;
    void setAdapterID(int value);
    int PackageVDID() const;
    void setPackageVDID(int value);
    EnumTypes::VDBGAType VDBGAType() const;
    void setVDBGAType(EnumTypes::VDBGAType value);
    EnumTypes::ScheduleType ScheduleType() const;
    void setScheduleType(EnumTypes::ScheduleType value);
    QString SettingTime() const;
    void setSettingTime(const QString &value);
    void setSettingTime(const QTime &time);
    QString SettingDate() const;
    void setSettingDate(const QString &value);
    void setSettingDate(const QDate &date);
    int SettingDateSupplement() const;
    void setSettingDateSupplement(int value);
    int Replaces() const;
    void setReplaces(int value);

signals:
    void adapterIDChanged(int value);
    void packageVDIDChanged(int value);
    void vdBGATypeChanged(EnumTypes::VDBGAType value);
    void scheduleTypeChanged(EnumTypes::ScheduleType value);
    void settingTimeChanged(const QString &value);
    void settingDateChanged(const QString &value);
    void settingDateSupplementChanged(int value);
    void replacesChanged(int value);

private:
    Q_DECLARE_PRIVATE(AddSchedule)
};

} // namespace Commands
