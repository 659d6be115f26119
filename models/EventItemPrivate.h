#pragma once

#include "EventBridgeDataPrivate.h"

namespace Models {

class EventItemPrivate : public EventBridgeDataPrivate
{
public:
    // The event record's stored form, then the adapter description.
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;

    QString adapterDescription;
};

} // namespace Models
