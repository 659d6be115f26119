#include "LinuxHidBus.h"

#include "HidDescriptorParser.h"
#include "LinuxHidDevice.h"
#include "UdevHidInfo.h"
#include "UdevLock.h"

#include <fcntl.h>
#include <libudev.h>
#include <linux/hidraw.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

std::optional<HidCaps> readCaps(int fd)
{
    int size = 0;
    hidraw_report_descriptor descriptor{};
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return std::nullopt;
    descriptor.size = static_cast<__u32>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &descriptor) < 0)
        return std::nullopt;
    return parseHidReportDescriptor(descriptor.value, descriptor.size).value_or(HidCaps{});
}

} // namespace

std::vector<HidDeviceRecord> LinuxHidBus::enumerate()
{
    std::vector<HidDeviceRecord> records;
    std::lock_guard<std::mutex> lock(udevLock());
    std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context)
        return records;
    std::unique_ptr<udev_enumerate, decltype(&udev_enumerate_unref)> scan(
            udev_enumerate_new(context.get()), &udev_enumerate_unref);
    if (!scan || udev_enumerate_add_match_subsystem(scan.get(), "hidraw") < 0 ||
        udev_enumerate_scan_devices(scan.get()) < 0)
        return records;

    udev_list_entry *entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get()))
    {
        std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
                udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)),
                &udev_device_unref);
        const char *node = device ? udev_device_get_devnode(device.get()) : nullptr;
        if (!node)
            continue;
        const int fd = ::open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        hidraw_devinfo info{};
        if (::ioctl(fd, HIDIOCGRAWINFO, &info) < 0) {
            ::close(fd);
            continue;
        }
        HidDeviceRecord record;
        record.path = node;
        record.attributes.vendorId = static_cast<uint16_t>(info.vendor);
        record.attributes.productId = static_cast<uint16_t>(info.product);
        record.caps = readCaps(fd);
        ::close(fd);

        const UdevHidInfo sysfs = readUdevHidInfo(device.get());
        record.attributes.version = sysfs.version;
        record.serialNumber = sysfs.serialNumber;
        record.manufacturer = sysfs.manufacturer;
        record.product = sysfs.product;
        record.interfaceNumber = sysfs.interfaceNumber;
        records.push_back(std::move(record));
    }
    return records;
}

OpenResult LinuxHidBus::open(const std::string &path, const OpenRequest &request)
{
    return LinuxHidDevice::open(path, request);
}

} // namespace Nolva::Platform
