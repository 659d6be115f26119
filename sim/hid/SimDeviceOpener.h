#pragma once

#include "DeviceOpener.h"
#include "DiskBus.h"
#include "SimHidBus.h"

#include <memory>

namespace Nolva::Sim {

// Routes each path to the simulated bus that owns it (the disk bus first); ENOENT for any
// other path.
class SimDeviceOpener : public Platform::DeviceOpener
{
public:
    explicit SimDeviceOpener(std::shared_ptr<SimHidBus> hidBus,
                             std::shared_ptr<Platform::DiskBus> diskBus = {});

    Platform::OpenResult open(const std::string &path,
                              const Platform::OpenRequest &request) override;

private:
    std::shared_ptr<SimHidBus> m_hidBus;
    std::shared_ptr<Platform::DiskBus> m_diskBus;
};

} // namespace Nolva::Sim
