#include "SimDeviceOpener.h"

#include <cerrno>

namespace Nolva::Sim {

SimDeviceOpener::SimDeviceOpener(std::shared_ptr<SimHidBus> hidBus)
    : m_hidBus(std::move(hidBus))
{}

Platform::OpenResult SimDeviceOpener::open(const std::string &path,
                                           const Platform::OpenRequest &request)
{
    if (m_hidBus && m_hidBus->owns(path))
        return m_hidBus->open(path, request);
    Platform::OpenResult result;
    result.error = ENOENT;
    return result;
}

} // namespace Nolva::Sim
