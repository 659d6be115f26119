/*
 * Lists hidraw nodes and opens one by its path. Each visited node is opened just long enough for
 * the hidraw ioctls to give its ids and report descriptor; strings, version and interface number
 * then come from sysfs through the same udev_device. Opening a device for real use is left to
 * LinuxHidDevice.
 */
#include "LinuxHidBus.h"

#include "HidDescriptorParser.h"
#include "LinuxHidDevice.h"
#include "UdevEnumerate.h"
#include "UdevHidInfo.h"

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
    // The kernel copies the descriptor into the fixed array descriptor.value, so a size above
    // HID_MAX_DESCRIPTOR_SIZE must not reach the second ioctl.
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
    forEachUdevDevice("hidraw", nullptr, nullptr, [&](udev_device *device) {
        const char *node = udev_device_get_devnode(device);
        if (!node)
            return;
        const int fd = ::open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return;
        hidraw_devinfo info{};
        if (::ioctl(fd, HIDIOCGRAWINFO, &info) < 0) {
            ::close(fd);
            return;
        }
        HidDeviceRecord record;
        record.path = node;
        record.attributes.vendorId = static_cast<uint16_t>(info.vendor);
        record.attributes.productId = static_cast<uint16_t>(info.product);
        record.caps = readCaps(fd);
        ::close(fd);

        // The visitor runs with udevLock() held, as readUdevHidInfo requires; readUdevHidInfoOfFd
        // would lock the same non-recursive mutex again and hang.
        const UdevHidInfo sysfs = readUdevHidInfo(device);
        record.attributes.version = sysfs.version;
        record.serialNumber = sysfs.serialNumber;
        record.manufacturer = sysfs.manufacturer;
        record.product = sysfs.product;
        record.interfaceNumber = sysfs.interfaceNumber;
        records.push_back(std::move(record));
    });
    return records;
}

OpenResult LinuxHidBus::open(const std::string &path, const OpenRequest &request)
{
    return LinuxHidDevice::open(path, request);
}

} // namespace Nolva::Platform
