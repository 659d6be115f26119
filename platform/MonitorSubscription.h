#pragma once

#include "DeviceEvent.h"

namespace Nolva::Platform {

// Arrivals and removals of one device class, from the moment of subscription on. next() is
// called by one thread only; stop() may be called from any thread and is final.
class MonitorSubscription
{
public:
    virtual ~MonitorSubscription() = default;
    // Blocks until an event arrives (0) or the subscription is stopped (ECANCELED).
    virtual int next(DeviceEvent &out) = 0;
    virtual void stop() = 0;
};

} // namespace Nolva::Platform
