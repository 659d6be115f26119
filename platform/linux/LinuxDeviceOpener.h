#pragma once

#include "DeviceOpener.h"
#include "DiskBus.h"

#include <memory>

namespace Nolva::Platform {

// Opens device nodes: the disk bus's paths through it, every other path as hidraw (HID
// ioctls on a node that is not hidraw fail with ENOTTY).
class LinuxDeviceOpener : public DeviceOpener
{
public:
    explicit LinuxDeviceOpener(std::shared_ptr<DiskBus> diskBus = {});
    OpenResult open(const std::string &path, const OpenRequest &request) override;

private:
    std::shared_ptr<DiskBus> m_diskBus;
};

} // namespace Nolva::Platform
