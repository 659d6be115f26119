#pragma once

#include "MonitorSubscription.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Nolva::Sim {

// One subscriber's queue of simulated device events.
class SimSubscription : public Platform::MonitorSubscription
{
public:
    explicit SimSubscription(Platform::DeviceClass deviceClass);

    int next(Platform::DeviceEvent &out) override;
    void stop() override;

    Platform::DeviceClass deviceClass() const { return m_class; }
    void deliver(const Platform::DeviceEvent &event);

private:
    const Platform::DeviceClass m_class;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Platform::DeviceEvent> m_events;
    bool m_stopped = false;
};

} // namespace Nolva::Sim
