/*
 * Walks libudev's scan result and hands a visitor one device at a time. The lock is declared first
 * and so released last, after the device, scan and context have been unreferenced. The visitor
 * runs inside it and must not call code that takes udevLock() again, as the mutex is not
 * recursive.
 */
#include "UdevEnumerate.h"

#include "UdevLock.h"

#include <libudev.h>
#include <memory>

namespace Nolva::Platform {

void forEachUdevDevice(const char *subsystem, const char *property, const char *value,
                       const std::function<void(udev_device *)> &visit)
{
    std::lock_guard<std::mutex> lock(udevLock());
    std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context)
        return;
    std::unique_ptr<udev_enumerate, decltype(&udev_enumerate_unref)> scan(
            udev_enumerate_new(context.get()), &udev_enumerate_unref);
    if (!scan || udev_enumerate_add_match_subsystem(scan.get(), subsystem) < 0 ||
        (property && udev_enumerate_add_match_property(scan.get(), property, value) < 0) ||
        udev_enumerate_scan_devices(scan.get()) < 0)
        return;
    udev_list_entry *entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get()))
    {
        std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
                udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)),
                &udev_device_unref);
        // Null when the device went away after the scan.
        if (device)
            visit(device.get());
    }
}

} // namespace Nolva::Platform
