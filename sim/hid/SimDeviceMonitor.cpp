/*
 * Hands each posted event to the live subscriptions that hear its class. The monitor's list holds
 * weak references, while the wrapper returned to the subscriber holds a strong one, so dropping
 * the wrapper stops the subscription and lets its entry expire. One mutex guards the list and the
 * refusal code.
 */
#include "SimDeviceMonitor.h"

#include "SimSubscription.h"

#include <algorithm>

namespace Nolva::Sim {

namespace {

// The subscriber owns its subscription; the monitor only sees it while it lives.
class OwnedSubscription : public Platform::MonitorSubscription
{
public:
    explicit OwnedSubscription(std::shared_ptr<SimSubscription> inner)
        : m_inner(std::move(inner))
    {}
    // Stopped explicitly, because a post under way may still hold a reference for a moment.
    ~OwnedSubscription() override { m_inner->stop(); }
    int next(Platform::DeviceEvent &out) override { return m_inner->next(out); }
    void stop() override { m_inner->stop(); }

private:
    std::shared_ptr<SimSubscription> m_inner;
};

} // namespace

std::unique_ptr<Platform::MonitorSubscription>
SimDeviceMonitor::subscribe(Platform::DeviceClass deviceClass, int &error)
{
    return add(deviceClass, error);
}

std::unique_ptr<Platform::MonitorSubscription> SimDeviceMonitor::subscribeAll(int &error)
{
    return add(std::nullopt, error);
}

std::unique_ptr<Platform::MonitorSubscription>
SimDeviceMonitor::add(std::optional<Platform::DeviceClass> deviceClass, int &error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Written on success too, so the caller gets 0 then.
    error = m_refusal;
    if (error)
        return {};
    auto subscription = std::make_shared<SimSubscription>(deviceClass);
    // Expired entries are swept here; post merely skips them.
    m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
                                         [](const auto &weak) { return weak.expired(); }),
                          m_subscriptions.end());
    m_subscriptions.push_back(subscription);
    return std::make_unique<OwnedSubscription>(std::move(subscription));
}

void SimDeviceMonitor::post(const Platform::DeviceEvent &event)
{
    // Held through the whole delivery, so concurrent posts reach every subscription in the same
    // order.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &weak : m_subscriptions) {
        if (auto subscription = weak.lock();
            subscription && subscription->hears(event.deviceClass))
            subscription->deliver(event);
    }
}

void SimDeviceMonitor::refuseSubscriptions(int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refusal = error;
}

} // namespace Nolva::Sim
