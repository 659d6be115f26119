/*
 * Routes an open request by asking the optional disk bus first; without a bus, block device paths
 * also go to LinuxHidDevice.
 */
#include "LinuxDeviceOpener.h"

#include "LinuxHidDevice.h"

namespace Nolva::Platform {

LinuxDeviceOpener::LinuxDeviceOpener(std::shared_ptr<DiskBus> diskBus)
    : m_diskBus(std::move(diskBus))
{}

OpenResult LinuxDeviceOpener::open(const std::string &path, const OpenRequest &request)
{
    if (m_diskBus && m_diskBus->owns(path))
        return m_diskBus->open(path, request);
    return LinuxHidDevice::open(path, request);
}

} // namespace Nolva::Platform
