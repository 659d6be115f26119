#pragma once

#include "EventBridgeDataPrivate.h"
#include "EventItemRecord.h"

namespace Models {

class EventItemPrivate : public EventBridgeDataPrivate
{
public:
    // The event record's stored form, then the adapter description.
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // The same stored form for a record without an object. Reading fills record only when the
    // whole record arrived.
    bool writeRecord(QDataStream &stream, const EventItemRecord &record) const;
    bool readRecord(QDataStream &stream, EventItemRecord &record) const;

    QString adapterDescription;
};

} // namespace Models
