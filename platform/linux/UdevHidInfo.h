#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct udev_device;

namespace Nolva::Platform {

// What sysfs tells about a hidraw node beyond its ioctls: strings and version of the USB
// device, the USB interface number (255 when not USB), or the HID core's uniq and name for
// other buses. Strings are UTF-8 as the kernel gives them.
struct UdevHidInfo
{
    std::optional<std::string> serialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
    uint16_t version = 0;
    uint8_t interfaceNumber = 255;
};

// Called under udevLock().
UdevHidInfo readUdevHidInfo(udev_device *hidraw);
// The same for an open hidraw descriptor; false when udev knows no such device.
bool readUdevHidInfoOfFd(int fd, UdevHidInfo &out);

} // namespace Nolva::Platform
