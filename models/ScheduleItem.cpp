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
}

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

QDateTime ScheduleItem::startDateTime() const
{
    return QDateTime(settingDate(), settingTime(), Qt::LocalTime);
}

} // namespace Models
