/*
 * Lists whole disks and opens them by path, working from sysfs attributes rather than from the
 * disk's contents. enumerate() pairs each device node with an id built from its nearest USB or PCI
 * ancestor. open() resolves a path to its device number, then to its sysfs directory, rejects
 * partitions and missing rights, and passes the result to LinuxDiskDevice::create. The bus type is
 * read off the same sysfs path by substring.
 */
#include "LinuxDiskBus.h"

#include "LinuxDiskDevice.h"
#include "UdevEnumerate.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <libudev.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

std::string attribute(udev_device *device, const char *name)
{
    const char *value = udev_device_get_sysattr_value(device, name);
    return value ? value : "";
}

unsigned long hexAttribute(udev_device *device, const char *name)
{
    // Base 16 accepts digits with or without a "0x" prefix, so "0x8086" and "8086" both give
    // 0x8086. A missing attribute gives 0.
    const std::string text = attribute(device, name);
    return text.empty() ? 0 : std::strtoul(text.c_str(), nullptr, 16);
}

// The instance id of the nearest USB device or PCI function above the disk; empty for none.
std::string parentInstanceId(udev_device *disk)
{
    // Parents belong to their child: they are not unreferenced here.
    for (udev_device *parent = udev_device_get_parent(disk); parent;
         parent = udev_device_get_parent(parent)) {
        const char *subsystem = udev_device_get_subsystem(parent);
        const char *type = udev_device_get_devtype(parent);
        const std::string name = udev_device_get_sysname(parent);
        char ids[96];
        if (subsystem && std::string(subsystem) == "usb" && type &&
            std::string(type) == "usb_device") {
            // A device without a serial number is told apart by its sysfs name, such as "1-2",
            // which follows the port and not the device.
            std::string serial = attribute(parent, "serial");
            if (serial.empty())
                serial = name;
            std::snprintf(ids, sizeof ids, "USB\\VID_%04lX&PID_%04lX\\",
                          hexAttribute(parent, "idVendor") & 0xFFFF,
                          hexAttribute(parent, "idProduct") & 0xFFFF);
            return ids + serial;
        }
        if (subsystem && std::string(subsystem) == "pci") {
            // The subsystem device goes in the high half and the vendor in the low half: 0x1234
            // and 0x8086 print as SUBSYS_12348086. The masks keep each field at its fixed width,
            // so the text stays well within the buffer.
            const unsigned long subsystemIds = (hexAttribute(parent, "subsystem_device") & 0xFFFF)
                                                       << 16 |
                                               (hexAttribute(parent, "subsystem_vendor") & 0xFFFF);
            std::snprintf(ids, sizeof ids, "PCI\\VEN_%04lX&DEV_%04lX&SUBSYS_%08lX&REV_%02lX\\",
                          hexAttribute(parent, "vendor") & 0xFFFF,
                          hexAttribute(parent, "device") & 0xFFFF, subsystemIds,
                          hexAttribute(parent, "revision") & 0xFF);
            return ids + name;
        }
    }
    return {};
}

} // namespace

int busTypeOfSysfsPath(const std::string &devicePath)
{
    // The first match wins, so the order matters. A USB disk's path holds both "/usb1" and
    // "/host6" and must come out as Usb, a loop device also matches "/virtual/", and "/host" is
    // the last resort for SCSI.
    const struct
    {
        const char *part;
        int busType;
    } table[] = {
            {"/usb", BusType::Usb},          {"/firewire", BusType::Ieee1394},
            {"/nvme", BusType::Nvme},        {"/ata", BusType::Sata},
            {"/mmc", BusType::Mmc},          {"/virtual/block/loop", BusType::FileBackedVirtual},
            {"/virtual/", BusType::Virtual}, {"/host", BusType::Scsi},
    };
    for (const auto &row : table)
        if (devicePath.find(row.part) != std::string::npos)
            return row.busType;
    return BusType::Unknown;
}

std::vector<DiskRecord> LinuxDiskBus::enumerate()
{
    std::vector<DiskRecord> records;
    forEachUdevDevice("block", "DEVTYPE", "disk", [&](udev_device *device) {
        const char *node = udev_device_get_devnode(device);
        // A removable drive without a medium has size 0 but stays in the list.
        if (node && (attribute(device, "size") != "0" || attribute(device, "removable") == "1"))
            records.push_back({node, parentInstanceId(device)});
    });
    return records;
}

OpenResult LinuxDiskBus::open(const std::string &path, const OpenRequest &request)
{
    OpenResult result;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISBLK(st.st_mode)) {
        result.error = ENOTBLK;
        return result;
    }
    // For device 8:16 this is /sys/dev/block/8:16, a link whose target is the disk's directory
    // under /sys/devices. That full path is needed for the bus type and the ancestors.
    const std::string link = "/sys/dev/block/" + std::to_string(major(st.st_rdev)) + ":" +
                             std::to_string(minor(st.st_rdev));
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(link.c_str(), nullptr),
                                                         &std::free);
    if (!resolved) {
        result.error = ENODEV;
        return result;
    }
    const std::string sysfsPath = resolved.get();
    if (::access((sysfsPath + "/partition").c_str(), F_OK) == 0) {
        result.error = EINVAL;
        return result;
    }
    // Rights are checked for the effective user without opening the node. A request for neither
    // right skips the check and still gets a handle, on which sysfs queries work but openNode()
    // returns EACCES.
    const int mode = (request.read ? R_OK : 0) | (request.write ? W_OK : 0);
    if (mode && ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) != 0) {
        result.error = errno;
        return result;
    }
    auto device =
            LinuxDiskDevice::create(path, sysfsPath, st.st_rdev, request.read || request.write,
                                    request.exclusive, result.error);
    result.handle = std::move(device);
    return result;
}

bool LinuxDiskBus::owns(const std::string &path) const
{
    // stat follows links, so a link to a block device counts. Partitions are owned too, and open()
    // then refuses them with EINVAL.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISBLK(st.st_mode);
}

} // namespace Nolva::Platform
