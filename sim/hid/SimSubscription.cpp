/*
 * Queues events for a reader: deliver appends and wakes, next blocks until an event or stop, and
 * stop ends the waiting for good.
 */
#include "SimSubscription.h"

#include <cerrno>

namespace Nolva::Sim {

SimSubscription::SimSubscription(std::optional<Platform::DeviceClass> deviceClass)
    : m_class(deviceClass)
{}

int SimSubscription::next(Platform::DeviceEvent &out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopped || !m_events.empty(); });
    // Tested before the queue is read, so events still queued at stop are not handed out.
    if (m_stopped)
        return ECANCELED;
    out = std::move(m_events.front());
    m_events.pop_front();
    return 0;
}

void SimSubscription::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_all();
}

void SimSubscription::deliver(const Platform::DeviceEvent &event)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_events.push_back(event);
    }
    m_wake.notify_all();
}

} // namespace Nolva::Sim
