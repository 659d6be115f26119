/*
 * Reads a hidraw node's strings, version and interface number from its udev parents. A USB parent
 * is preferred; otherwise the HID parent supplies uniq and name, and manufacturer, version and
 * interface number keep their defaults. readUdevHidInfo works on a device its caller holds under
 * udevLock(), while readUdevHidInfoOfFd takes the lock itself and finds the device by number, so
 * it must not be called with the lock held.
 */
#include "UdevHidInfo.h"

#include "UdevLock.h"

#include <cstdlib>
#include <libudev.h>
#include <memory>
#include <sys/stat.h>

namespace Nolva::Platform {

namespace {

std::optional<std::string> attribute(udev_device *device, const char *name)
{
    const char *value = device ? udev_device_get_sysattr_value(device, name) : nullptr;
    // A missing parent, a missing attribute and an empty one all count as no value.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> property(udev_device *device, const char *name)
{
    const char *value = device ? udev_device_get_property_value(device, name) : nullptr;
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

unsigned long hexValue(const std::optional<std::string> &text, unsigned long fallback)
{
    if (!text)
        return fallback;
    char *end = nullptr;
    // Text without leading hex digits leaves end at the start and gives the fallback; "0200" gives
    // 0x200, or 512.
    const unsigned long value = std::strtoul(text->c_str(), &end, 16);
    return end != text->c_str() ? value : fallback;
}

} // namespace

UdevHidInfo readUdevHidInfo(udev_device *hidraw)
{
    UdevHidInfo info;
    // Parents belong to their child: they are not unreferenced here.
    udev_device *usb = udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device");
    if (usb) {
        info.serialNumber = attribute(usb, "serial");
        info.manufacturer = attribute(usb, "manufacturer");
        info.product = attribute(usb, "product");
        info.version = static_cast<uint16_t>(hexValue(attribute(usb, "bcdDevice"), 0));
        udev_device *interface =
                udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_interface");
        // No interface parent yields 255, the same as for a device that is not USB.
        const unsigned long number = hexValue(attribute(interface, "bInterfaceNumber"), 255);
        info.interfaceNumber = static_cast<uint8_t>(number > 255 ? 255 : number);
        return info;
    }
    udev_device *hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    info.serialNumber = property(hid, "HID_UNIQ");
    info.product = property(hid, "HID_NAME");
    return info;
}

bool readUdevHidInfoOfFd(int fd, UdevHidInfo &out)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    std::lock_guard<std::mutex> lock(udevLock());
    std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context)
        return false;
    std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
            udev_device_new_from_devnum(context.get(), 'c', st.st_rdev), &udev_device_unref);
    if (!device)
        return false;
    out = readUdevHidInfo(device.get());
    return true;
}

} // namespace Nolva::Platform
