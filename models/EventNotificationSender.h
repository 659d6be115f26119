#pragma once

#include "EnumTypes.h"
#include "EventItem.h"

#include <functional>

class QObject;

namespace Models {

// The mail notification of events, as the event list knows it. The sender itself stands on a
// floor above the list; the composition root gives the list a maker of one, which the list calls
// once in its constructor, with itself as the QObject parent, and holds the result for its life
// without calling it. GUI thread.
class EventNotificationSender
{
public:
    // Makes a sender whose QObject parent is parent; the caller takes ownership of it.
    using Maker = std::function<EventNotificationSender *(QObject *parent)>;

    virtual ~EventNotificationSender() = default;

    // Mails one event of the given sub-device kind; false when nothing was sent.
    virtual bool sendMessage(EventItem::Ptr evt, EnumTypes::SubDeviceType subDevice) = 0;
};

} // namespace Models
