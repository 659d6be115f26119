#pragma once

#include "AbstractListModel.h"
#include "AdapterItem.h"
#include "EventItem.h"
#include "EventNotificationSender.h"

#include <QStringList>
#include <QVector>

#include <functional>

namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Models {

class EventListModelPrivate;

// The event history and the dispatcher of polled events. Each poll's raw "Event" texts become
// event rows; what cannot be described, repeats of stored events and (but for the internal
// classes 128 and 129) events while no adapter is current are dropped; the rest is re-emitted
// by class in ascending class order, then together, then one by one to QML; device events are
// appended and the whole history is saved to events.dat. The history loads in the constructor,
// without signals. GUI thread only.
//
// events.dat is a plain sequence of stored event rows, oldest first. It is saved atomically: a
// failed save leaves both the rows and the former file as they were. Loading keeps every
// complete record up to the first that does not read; when it stops before the end, the file is
// first copied to "events.dat.bad" beside it.
class EventListModel : public AbstractListModel
{
    Q_OBJECT

public:
    enum SortFilerRoles {
        Role_AdapterSN = 1024,
        Role_Source,
        Role_DateTime,
        Role_EvtSeverity,
    };
    Q_ENUM(SortFilerRoles)

    // Where a save can be made to fail in tests (a full disk, a folder that is not writable).
    enum class SaveFault { None, Open, Write, Commit };
    static void setSaveFaultForTesting(SaveFault fault);

    // Holds no notification sender.
    explicit EventListModel(ProxyModels::CurrentItemsAggregator *aggregator,
                            QObject *parent = nullptr);
    // Calls makeSender once, before anything else, with the model as the parent, and holds what
    // it makes for the model's life.
    EventListModel(ProxyModels::CurrentItemsAggregator *aggregator,
                   EventNotificationSender::Maker makeSender, QObject *parent = nullptr);
    ~EventListModel() override;

    // The notification sender made with the model and held for its life; null without a maker.
    EventNotificationSender *notificationSender() const;

    // A new row object for every stored event, oldest first: the history is kept as plain
    // records, so this costs an object per event.
    QVector<EventItem::Ptr> items() const;

    // Fields of the stored event at row, which must be a valid row: for the event views, which
    // filter and sort on them.
    QString adapterSNAt(int row) const;
    int evtSeverityAt(int row) const;
    qulonglong timeStampAt(int row) const;
    int idAt(int row) const;
    // Whether row left comes before row right by date: by timeStamp, then id, then evtSeverity
    // (both valid rows).
    bool dateLess(int left, int right) const;

    // The number of rows of the adapter; 0 for a serial without rows.
    int adapterEventCount(const QString &adapterSN) const;
    // The number of the adapter's rows from row 0 up to and including row, minus 1; a row at or
    // beyond the end counts all of them; -1 without rows.
    int adapterEventIndex(int row, const QString &adapterSN) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    // Removes every row of the adapter, in runs of consecutive rows from the bottom up.
    Q_INVOKABLE void clearAll(const QString &adapterSN);

    // Reads the history file again, as one model reset. False when it cannot be opened.
    bool loadEvents();
    // Saves every row; false, with the rows and the former file unchanged, on failure.
    bool saveEvents() const;

signals:
    void adapterEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void vdEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void hdEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void flashEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void miscEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void oemEventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void internalBridgeEventsReceived(QVector<EventItem::Ptr> lst,
                                      bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventsReceived(QVector<EventItem::Ptr> lst,
                                           bool firstFetchForCurrentAdapter);
    void eventsReceived(QVector<EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void newEventFound(Models::EventItem *arg);

public slots:
    void processRAWEvents(const QStringList &rawEventDataList, bool firstFetchForCurrentAdapter);

private:
    EventListModelPrivate *d() const;
    // The history file into the rows, without signals (the constructor's load).
    bool readHistory();
    void keepDamagedFile(const QString &path) const;
};

} // namespace Models
