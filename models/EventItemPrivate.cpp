#include "EventItemPrivate.h"

namespace Models {

bool EventItemPrivate::serialize(QDataStream &stream) const
{
    if (!EventBridgeDataPrivate::serialize(stream))
        return false;
    stream << adapterDescription;
    return stream.status() != QDataStream::WriteFailed;
}

bool EventItemPrivate::deserialize(QDataStream &stream)
{
    Stored stored;
    if (!readStored(stream, stored))
        return false;
    QString description;
    stream >> description;
    if (stream.status() != QDataStream::Ok)
        return false;
    s = stored;
    adapterDescription = description;
    return true;
}

} // namespace Models
