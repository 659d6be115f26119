#pragma once

#include "DeviceOpener.h"

namespace Nolva::Platform {

// Opens device nodes; HID ioctls on a node that is not hidraw fail with ENOTTY.
class LinuxDeviceOpener : public DeviceOpener
{
public:
    OpenResult open(const std::string &path, const OpenRequest &request) override;
};

} // namespace Nolva::Platform
