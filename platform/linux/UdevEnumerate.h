#pragma once

#include <functional>

struct udev_device;

namespace Nolva::Platform {

// Calls visit for every device of the subsystem (with the property's value, when property is
// given), in sysfs order, under udevLock(). The device lives until visit returns; nothing is
// visited when libudev cannot scan.
void forEachUdevDevice(const char *subsystem, const char *property, const char *value,
                       const std::function<void(udev_device *)> &visit);

} // namespace Nolva::Platform
