#pragma once

#include "DeviceEvent.h"
#include "MonitorSubscription.h"

#include <memory>

namespace Nolva::Platform {

class DeviceMonitor
{
public:
    virtual ~DeviceMonitor() = default;
    // Events of one class. Empty with error set when the source cannot be opened.
    virtual std::unique_ptr<MonitorSubscription> subscribe(DeviceClass deviceClass, int &error) = 0;
    // Events of every class, each carrying its class, in the order they happen; one reader
    // thread can so serve every watcher. Empty with error set when the source cannot be opened.
    virtual std::unique_ptr<MonitorSubscription> subscribeAll(int &error) = 0;
};

} // namespace Nolva::Platform
