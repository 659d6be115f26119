#pragma once

#include "DiskTypes.h"
#include "Handle.h"

#include <string>
#include <vector>

namespace Nolva::Platform {

// One disk opened through a disk bus. Every call reads the disk afresh and returns 0 or an
// errno value: ENODEV once the disk is gone, ECANCELED after cancel(). Identity, sizes and
// volumes are answered for any opener; READ CAPACITY, the layout and the partition re-read
// need an opener with read access (EACCES otherwise). All calls are thread-safe.
class DiskDevice : public Handle
{
public:
    // A number that names the disk while it is present; a re-attached disk gets a new one.
    virtual int number(int32_t &out) = 0;
    virtual int strings(DiskStrings &out) = 0;
    virtual int busType(int &out) = 0;
    virtual int hotplug(DiskHotplug &out) = 0;
    // 0 when a medium is present; ENOMEDIUM otherwise.
    virtual int mediaPresent() = 0;
    virtual int geometry(DiskGeometry &out) = 0;
    // A failed command or a non-zero SCSI status gives an error and leaves out untouched.
    virtual int readCapacity10(DiskCapacity &out) = 0;
    virtual int readCapacity16(DiskCapacity &out) = 0;
    // An error means the partition table could not be read, never that there is none. A disk
    // without a table whose whole surface holds a file system or another known signature
    // answers one raw entry (number 0) over all of it, so that it never reads as empty.
    virtual int layout(DiskLayout &out) = 0;
    // Makes the system read the partition table again, so that partition nodes follow it.
    virtual int rereadPartitions() = 0;
    // Root paths of the mounted file systems on the disk or its partitions.
    virtual int volumes(std::vector<std::string> &out) = 0;
    // Unmounts one root of volumes(), never forced: EBUSY while the file system is in use;
    // EINVAL for a root that is no volume of this disk.
    virtual int dismount(const std::string &root) = 0;
};

} // namespace Nolva::Platform
