#pragma once

#include "DeviceEvent.h"
#include "MonitorSubscription.h"

#include <memory>

namespace Nolva::Platform {

class DeviceMonitor
{
public:
    virtual ~DeviceMonitor() = default;
    // Empty with error set when the source cannot be opened.
    virtual std::unique_ptr<MonitorSubscription> subscribe(DeviceClass deviceClass, int &error) = 0;
};

} // namespace Nolva::Platform
