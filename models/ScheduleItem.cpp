/*
 * Extends the schedule record with values made for display: a target name, descriptions of job and
 * frequency, and real dates and times parsed from the record's texts. Apart from the target
 * nothing is stored; the values are computed at each read, and the constructor forwards the
 * record's change signals to the derived properties.
 */
#include "ScheduleItem.h"

#include "RangeModel.h"
#include "ScheduleItemPrivate.h"

namespace Models {

ScheduleItem::ScheduleItem(QObject *parent)
    : ScheduleBridgeData(std::make_unique<ScheduleItemPrivate>(), parent)
{
    connect(this, &ScheduleBridgeData::vdBGATypeChanged, this, &ScheduleItem::jobNameChanged);
    connect(this, &ScheduleBridgeData::settingTimeStringChanged, this,
            &ScheduleItem::settingTimeChanged);
    connect(this, &ScheduleBridgeData::settingDateStringChanged, this,
            &ScheduleItem::settingDateChanged);
    // The start time depends on all five of these: type and status choose the source of the day,
    // two texts can supply it, and the setting time completes it.
    for (const auto changed :
         {&ScheduleBridgeData::settingDateStringChanged, &ScheduleBridgeData::scheduleTypeChanged,
          &ScheduleBridgeData::statusChanged, &ScheduleBridgeData::creationDateTimeStringChanged,
          &ScheduleBridgeData::settingTimeStringChanged})
        connect(this, changed, this, &ScheduleItem::startDateTimeChanged);
}

// Valid because the constructor installs a ScheduleItemPrivate.
ScheduleItemPrivate *ScheduleItem::d() const
{
    return static_cast<ScheduleItemPrivate *>(bridgeData());
}

QString ScheduleItem::target() const
{
    return d()->target;
}

void ScheduleItem::setTarget(const QString &value)
{
    ScheduleItemPrivate::assign(this, d()->target, value, &ScheduleItem::targetChanged);
}

QString ScheduleItem::frequency() const
{
    return RangeModel::scheduleDescription(scheduleType());
}

QString ScheduleItem::jobName() const
{
    return RangeModel::vdBGADescription(vdBGAType());
}

QDate ScheduleItem::settingDate() const
{
    return QDate::fromString(settingDateString(), QStringLiteral("yyyyMMdd"));
}

QTime ScheduleItem::settingTime() const
{
    return QTime::fromString(settingTimeString(), QStringLiteral("hhmm"));
}

QDate ScheduleItem::listedDate() const
{
    switch (scheduleType()) {
    case EnumTypes::Schedule_RunOnce:
        return settingDate();
    case EnumTypes::Schedule_Daily:
    case EnumTypes::Schedule_Weekly:
    case EnumTypes::Schedule_Monthly:
        if (status() != EnumTypes::ScheduleStatus_NotStart)
            return {};
        // Only the date part is taken: "202403150230" gives "20240315", so 15 March 2024. The time
        // of day comes from settingTime instead.
        return QDate::fromString(creationDateTimeString().left(8), QStringLiteral("yyyyMMdd"));
    default:
        return {};
    }
}

QDateTime ScheduleItem::startDateTime() const
{
    const QDate day = listedDate();
    // With a valid day but an unreadable setting time, QDateTime falls back to midnight.
    return day.isValid() ? QDateTime(day, settingTime(), Qt::LocalTime) : QDateTime();
}

} // namespace Models
