#pragma once

#include "DiskBus.h"

namespace Nolva::Platform {

// Whole disks through libudev (subsystem "block", type "disk", in sysfs order, path = device
// node), leaving out fixed disks without a medium (unattached loop devices). Identity, sizes
// and volumes come from sysfs, udev and /proc/self/mountinfo without opening the node; the
// node is opened (read-only, O_EXCL for an exclusive handle) only for READ CAPACITY through
// SG_IO, the libblkid layout probe and the partition re-read.
class LinuxDiskBus : public DiskBus
{
public:
    std::vector<DiskRecord> enumerate() override;
    // ENOTBLK for a path that is no block device, EINVAL for a partition, EACCES when the
    // requested read or write right is missing.
    OpenResult open(const std::string &path, const OpenRequest &request) override;
    bool owns(const std::string &path) const override;
};

// The storage bus type of a disk from its resolved sysfs device path (0 when unknown).
int busTypeOfSysfsPath(const std::string &devicePath);

} // namespace Nolva::Platform
