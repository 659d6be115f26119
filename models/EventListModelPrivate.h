#pragma once

#include "AbstractListModel.h"
#include "AdapterItem.h"
#include "EventItem.h"

#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class MailNotificationSender;

namespace Models {

class EventListModelPrivate : public AbstractListModelPrivate
{
public:
    // The fields two events are compared by: an event equal to a stored one is a repeat.
    struct EventKey
    {
        qulonglong timeStamp;
        int evtSeverity;
        int evtClass;
        int code;
        int adapterID;
        QString adapterSN;
        QList<int> params;

        bool operator==(const EventKey &other) const
        {
            return timeStamp == other.timeStamp && evtSeverity == other.evtSeverity &&
                   evtClass == other.evtClass && code == other.code &&
                   adapterID == other.adapterID && adapterSN == other.adapterSN &&
                   params == other.params;
        }
    };

    static EventKey keyOf(const EventItem &item);

    // Rebuilds the per-adapter counts, the per-adapter row positions and the repeat index.
    void recount();

    // A copy of the aggregator's current adapter; null until it reports one.
    AdapterItem::Ptr currentAdapter;
    // Oldest first.
    QVector<EventItem::Ptr> rows;
    QSharedPointer<MailNotificationSender> notificationSender;
    QMap<QString, int> adapterCounts;
    // Ascending row numbers of each adapter's rows.
    QHash<QString, QVector<int>> adapterRows;
    // How many stored rows carry each key.
    QHash<EventKey, int> storedKeys;
};

uint qHash(const EventListModelPrivate::EventKey &key, uint seed = 0);

} // namespace Models
