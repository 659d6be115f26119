/*
 * The value that a subscription's next() fills in: what happened, to which device class, at which
 * path.
 */
#pragma once

#include <string>

namespace Nolva::Platform {

enum class DeviceClass { Hid, Disk };

enum class DeviceEventKind { Arrival, RemovalComplete };

struct DeviceEvent
{
    DeviceEventKind kind = DeviceEventKind::Arrival;
    DeviceClass deviceClass = DeviceClass::Hid;
    std::string path;
};

} // namespace Nolva::Platform
