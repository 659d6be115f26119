#pragma once

#include "AbstractListModel.h"
#include "AdapterItem.h"
#include "EventItem.h"
#include "EventItemRecord.h"
#include "EventNotificationSender.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <utility>
#include <vector>

namespace Models {

class EventListModelPrivate : public AbstractListModelPrivate
{
public:
    // The hash of the fields two events are compared by (timeStamp, evtSeverity, evtClass, code,
    // adapterID, adapterSN, params): an event equal to a stored one in all of them is a repeat.
    static uint keyHash(const EventBridgeDataPrivate::Stored &s);
    static bool sameKey(const EventBridgeDataPrivate::Stored &a,
                        const EventBridgeDataPrivate::Stored &b);
    bool isStored(const EventBridgeDataPrivate::Stored &s) const;

    // Rebuilds the per-adapter counts, the per-adapter row positions and the repeat index.
    void recount();
    // The same for rows appended from row from on, the rows before it counted already.
    void countAppended(std::size_t from);
    // Makes the record's texts share the buffers of equal texts held before: a history repeats
    // a few serials, names and descriptions in every row.
    void share(EventItemRecord &record);

    // A copy of the aggregator's current adapter; null until it reports one.
    AdapterItem::Ptr currentAdapter;
    // Oldest first.
    std::vector<EventItemRecord> rows;
    QSharedPointer<EventNotificationSender> notificationSender;
    QMap<QString, int> adapterCounts;
    // Ascending row numbers of each adapter's rows.
    QHash<QString, QVector<int>> adapterRows;
    // (key hash, row) of every row, ordered by hash.
    std::vector<std::pair<uint, int>> storedKeys;
    QSet<QString> texts;
};

} // namespace Models
