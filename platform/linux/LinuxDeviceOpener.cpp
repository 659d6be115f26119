#include "LinuxDeviceOpener.h"

#include "LinuxHidDevice.h"

namespace Nolva::Platform {

OpenResult LinuxDeviceOpener::open(const std::string &path, const OpenRequest &request)
{
    return LinuxHidDevice::open(path, request);
}

} // namespace Nolva::Platform
