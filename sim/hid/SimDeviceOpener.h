#pragma once

#include "DeviceOpener.h"
#include "SimHidBus.h"

#include <memory>

namespace Nolva::Sim {

// Routes each path to the simulated bus that owns it; ENOENT for any other path.
class SimDeviceOpener : public Platform::DeviceOpener
{
public:
    explicit SimDeviceOpener(std::shared_ptr<SimHidBus> hidBus);

    Platform::OpenResult open(const std::string &path,
                              const Platform::OpenRequest &request) override;

private:
    std::shared_ptr<SimHidBus> m_hidBus;
};

} // namespace Nolva::Sim
