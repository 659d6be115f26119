#pragma once

#include "AbstractListModel.h"
#include "EnumTypes.h"
#include "EventItem.h"
#include "QMLSingletonPattern.h"
#include "ScheduleItem.h"

#include <QDate>
#include <QTime>
#include <QVector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class ScheduleListModelPrivate;

// The scheduled background jobs in the current adapter's store, each with the name of the array
// it acts on. Every fetch replaces every row object. Fetched again when another adapter is
// selected and when the array list's current item or rows change; the schedules of a deleted
// array are removed from the store. GUI thread only.
class ScheduleListModel
    : public AbstractListModel
    , public QMLSingletonPattern<ScheduleListModel>
{
    Q_OBJECT

public:
    explicit ScheduleListModel(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);
    ~ScheduleListModel() override;

    const QVector<ScheduleItem::Ptr> &items() const;

    // True at once while a firmware upload runs; false without a current adapter.
    Q_INVOKABLE bool fetchAll();
    // Adds a job for the current array with the GUI's values, then fetches again whatever the
    // answer; true when the command answered 0. The job is stored for the current (selected)
    // enclosure, resolved from its key when it is sent, or refused (13) where that key names
    // none now, or one that may be another.
    Q_INVOKABLE bool addSchedule(EnumTypes::VDBGAType vdBGAType,
                                 EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                 QDate settingDate, int settingDateSupplement);
    Q_INVOKABLE bool addSchedule(EnumTypes::VDBGAType vdBGAType,
                                 EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                 QDate settingDate);
    // Stores the edited job `id` with these values in its place, in one write of the store: the
    // store holds the old job or the new one, never both nor neither, however full it is. Then
    // fetches again whatever the answer; true when the command answered 0.
    Q_INVOKABLE bool replaceSchedule(int id, EnumTypes::VDBGAType vdBGAType,
                                     EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                     QDate settingDate, int settingDateSupplement);
    // The answer of the last addSchedule's or replaceSchedule's command
    // (EnumTypes::ErrorType); Error_Undefined when it sent none. 19 (not supported): another
    // attached enclosure reports the same serial.
    Q_INVOKABLE int lastAddAnswer() const;
    // The answer that a job for the current array would get for its enclosure alone, asked with
    // a question that stores nothing (EnumTypes::ErrorType), by the add's own checks: 0; 13
    // where the enclosure cannot be told from another now or is no longer listed; 19 where
    // another attached enclosure reports the same serial (or both none), as a job stored names
    // its enclosure by the serial alone across runs; Error_Undefined without a current array, and
    // where the device layer does not know the question (it answers nothing).
    Q_INVOKABLE int checkCurrentAdapter() const;
    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Sends one remove command per row and takes the rows out whatever the answers (the next
    // fetch shows refused ones again); true while every command answered 0.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

public slots:
    void vdEventListReceived(QVector<std::shared_ptr<Models::EventItem>> eventItemList,
                             bool firstFetchForCurrentAdapter);

private:
    ScheduleListModelPrivate *d() const;
    // Sends the add, in place of the job `replaces` when it is not -1.
    bool sendAdd(EnumTypes::VDBGAType vdBGAType, EnumTypes::ScheduleType scheduleType,
                 QTime settingTime, QDate settingDate, int settingDateSupplement, int replaces);
};

} // namespace Models
