#pragma once

#include "MonitorSubscription.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace Nolva::Sim {

// One subscriber's queue of simulated device events, of one class or (without one) of all.
class SimSubscription : public Platform::MonitorSubscription
{
public:
    explicit SimSubscription(std::optional<Platform::DeviceClass> deviceClass);

    int next(Platform::DeviceEvent &out) override;
    void stop() override;

    bool hears(Platform::DeviceClass deviceClass) const
    {
        return !m_class || *m_class == deviceClass;
    }
    void deliver(const Platform::DeviceEvent &event);

private:
    const std::optional<Platform::DeviceClass> m_class;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Platform::DeviceEvent> m_events;
    bool m_stopped = false;
};

} // namespace Nolva::Sim
