#pragma once

#include "DeviceOpener.h"
#include "DiskTypes.h"

#include <string>
#include <vector>

namespace Nolva::Platform {

// The present disks. enumerate() lists them in the system's order; open() gives a DiskDevice
// handle or an errno (ENOENT for an unknown path). The request's exclusive flag makes every
// access of the handle to the disk exclusive; read and write ask for those rights on the disk.
class DiskBus
{
public:
    virtual ~DiskBus() = default;
    virtual std::vector<DiskRecord> enumerate() = 0;
    virtual OpenResult open(const std::string &path, const OpenRequest &request) = 0;
    // True for a path that this bus opens (device openers route such paths here).
    virtual bool owns(const std::string &path) const = 0;
};

} // namespace Nolva::Platform
