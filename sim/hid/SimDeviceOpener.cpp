/*
 * Picks the simulated bus for a path by asking each in turn whether it owns it.
 */
#include "SimDeviceOpener.h"

#include <cerrno>

namespace Nolva::Sim {

SimDeviceOpener::SimDeviceOpener(std::shared_ptr<SimHidBus> hidBus,
                                 std::shared_ptr<Platform::DiskBus> diskBus)
    : m_hidBus(std::move(hidBus))
    , m_diskBus(std::move(diskBus))
{}

Platform::OpenResult SimDeviceOpener::open(const std::string &path,
                                           const Platform::OpenRequest &request)
{
    // Either bus may be null and is then skipped. The owner's result is final: its error does not
    // lead to a try at the other bus.
    if (m_diskBus && m_diskBus->owns(path))
        return m_diskBus->open(path, request);
    if (m_hidBus && m_hidBus->owns(path))
        return m_hidBus->open(path, request);
    Platform::OpenResult result;
    result.error = ENOENT;
    return result;
}

} // namespace Nolva::Sim
