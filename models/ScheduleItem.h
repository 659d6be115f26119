#pragma once

#include "ScheduleBridgeData.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

namespace Models {

class ScheduleItemPrivate;

// One row of the schedule list: the schedule record, the name of the array it acts on (set by
// the list) and the texts and times the schedule pages show. The list replaces every row object
// at each fetch, which refreshes every binding. GUI thread only.
class ScheduleItem : public ScheduleBridgeData
{
    Q_OBJECT
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString frequency READ frequency NOTIFY frequencyChanged)
    Q_PROPERTY(QString jobName READ jobName NOTIFY jobNameChanged)
    Q_PROPERTY(QDate settingDate READ settingDate NOTIFY settingDateChanged)
    Q_PROPERTY(QTime settingTime READ settingTime NOTIFY settingTimeChanged)
    Q_PROPERTY(QDateTime startDateTime READ startDateTime NOTIFY startDateTimeChanged)

public:
    using Ptr = std::shared_ptr<ScheduleItem>;

    explicit ScheduleItem(QObject *parent = nullptr);

    // The array's name, or "---".
    QString target() const;
    void setTarget(const QString &value);
    QString frequency() const;
    QString jobName() const;
    // settingDateString as "yyyyMMdd"; invalid when it does not match.
    QDate settingDate() const;
    // settingTimeString as "hhmm"; invalid when it does not match.
    QTime settingTime() const;
    // The day the schedule list names: a run-once job's settingDate; a daily, weekly or monthly
    // job's first day (the day of its start, "yyyyMMddhhmm" in creationDateTimeString) while its
    // status says it has not run; invalid otherwise.
    QDate listedDate() const;
    // listedDate and settingTime as local date and time; invalid without a listed date, so the
    // schedule list shows the time alone.
    QDateTime startDateTime() const;

signals:
    void targetChanged();
    void frequencyChanged();
    void jobNameChanged();
    void settingDateChanged();
    void settingTimeChanged();
    void startDateTimeChanged();

private:
    ScheduleItemPrivate *d() const;
};

} // namespace Models
