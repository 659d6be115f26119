/*
 * Writes and reads one event as its stored fields followed by the adapter description. The object
 * methods go through the record methods, so writeRecord and readRecord alone fix the field order
 * and must be changed together.
 */
#include "EventItemPrivate.h"

namespace Models {

bool EventItemPrivate::serialize(QDataStream &stream) const
{
    return writeRecord(stream, {s, adapterDescription});
}

bool EventItemPrivate::deserialize(QDataStream &stream)
{
    // A failed read leaves this object's own fields as they were.
    EventItemRecord record;
    if (!readRecord(stream, record))
        return false;
    s = record.s;
    adapterDescription = record.adapterDescription;
    return true;
}

bool EventItemPrivate::writeRecord(QDataStream &stream, const EventItemRecord &record) const
{
    if (!writeStored(stream, record.s))
        return false;
    stream << record.adapterDescription;
    return stream.status() != QDataStream::WriteFailed;
}

bool EventItemPrivate::readRecord(QDataStream &stream, EventItemRecord &record) const
{
    EventItemRecord read;
    if (!readStored(stream, read.s))
        return false;
    stream >> read.adapterDescription;
    if (stream.status() != QDataStream::Ok)
        return false;
    record = std::move(read);
    return true;
}

} // namespace Models
