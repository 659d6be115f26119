#pragma once

#include "DeviceMonitor.h"

namespace Nolva::Platform {

// Device events from libudev's netlink monitor: the "udev" source when udevd runs
// (/run/udev exists), else the kernel's own. "hidraw" nodes for HID, "block"/"disk" for
// disks; "add" is an arrival, "remove" a removal; the path is the device node. A subscription
// to every class filters on both and takes each event's class from its subsystem.
class LinuxDeviceMonitor : public DeviceMonitor
{
public:
    std::unique_ptr<MonitorSubscription> subscribe(DeviceClass deviceClass, int &error) override;
    std::unique_ptr<MonitorSubscription> subscribeAll(int &error) override;
};

} // namespace Nolva::Platform
