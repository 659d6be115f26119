#pragma once

#include "DeviceMonitor.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Nolva::Sim {

class SimSubscription;

// Delivers every posted event to each live subscription of its class, in posting order; each
// subscriber reads them on its own thread.
class SimDeviceMonitor : public Platform::DeviceMonitor
{
public:
    std::unique_ptr<Platform::MonitorSubscription> subscribe(Platform::DeviceClass deviceClass,
                                                             int &error) override;
    std::unique_ptr<Platform::MonitorSubscription> subscribeAll(int &error) override;
    // The simulated buses post their arrivals and removals here.
    void post(const Platform::DeviceEvent &event);
    // Refuses later subscriptions with this errno (0 accepts again).
    void refuseSubscriptions(int error);

private:
    std::unique_ptr<Platform::MonitorSubscription>
    add(std::optional<Platform::DeviceClass> deviceClass, int &error);

    std::mutex m_mutex;
    std::vector<std::weak_ptr<SimSubscription>> m_subscriptions;
    int m_refusal = 0;
};

} // namespace Nolva::Sim
