#pragma once

#include "EventBridgeDataPrivate.h"

#include <QDateTime>
#include <QMap>
#include <QString>

namespace Models {

// One event row as plain data, without an object: the event record's stored fields and the
// adapter description. The event list keeps its history as these; an event row (EventItem)
// computes its texts through them, so a row and a record of the same fields read alike.
struct EventItemRecord
{
    EventBridgeDataPrivate::Stored s;
    QString adapterDescription;

    // The event-text table of the class (RangeModel's eventDescriptions) with its placeholders
    // filled: the adapter, array or device name by class, then the parameters in order.
    QString description() const;
    QString description(const QMap<int, QString> &table) const;
    QString source() const;
    // timeStamp (seconds since the epoch) as local date and time.
    QDateTime dateTime() const;
    // "<n> seconds ago" up to "<n> days ago" against SystemClock; "just now" for a time in the
    // future or beyond 32 bits.
    QString dateTimeElapsedString() const;
    bool isKnownEvent() const;
};

} // namespace Models
