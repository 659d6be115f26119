/*
 * Shares one thread and one event subscription per device monitor among the listeners. join()
 * finds or creates the monitor's Hub in a process-wide registry, Hub::run() hands out the events,
 * and leave() removes a listener and shuts the Hub down after the last one. Where both locks are
 * needed, dispatch is taken before the registry lock; the opposite order could deadlock run()
 * against leave().
 */
#include "HotPlugNotifier.h"

#include "DeviceMonitor.h"
#include "ThreadName.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Nolva {

struct HotPlugNotifier::Hub
{
    struct Entry
    {
        std::uint64_t id;
        // Shared, so the copy of the list in run() keeps a function alive while it is being
        // called.
        std::shared_ptr<Listener> listener;
    };

    // Holding the monitor keeps its address from being reused, so the pointer comparison in join()
    // cannot match a different one.
    std::shared_ptr<Platform::DeviceMonitor> monitor;
    std::unique_ptr<Platform::MonitorSubscription> subscription;
    std::thread thread;
    std::atomic<std::thread::id> threadId{};
    // Held by the thread while it hands one event to the listeners; leave() takes it to wait
    // for a listener that is running.
    std::mutex dispatch;
    std::vector<Entry> listeners; // under the registry lock

    bool joined(std::uint64_t id) const;
    void run();
};

namespace {

// The running notifiers, one per device monitor; guards every hub's listener list too.
std::mutex &registryLock()
{
    // Never destroyed, so a notifier that leaves during static destruction still finds it.
    static std::mutex *const lock = new std::mutex;
    return *lock;
}

std::vector<std::shared_ptr<HotPlugNotifier::Hub>> &registry()
{
    static auto *const hubs = new std::vector<std::shared_ptr<HotPlugNotifier::Hub>>;
    return *hubs;
}

// Raised before use, so the first id is 1 and 0 can stand for not joined.
std::uint64_t lastId = 0; // under the registry lock

} // namespace

// The caller holds the registry lock.
bool HotPlugNotifier::Hub::joined(std::uint64_t id) const
{
    return std::any_of(listeners.begin(), listeners.end(),
                       [id](const Entry &entry) { return entry.id == id; });
}

void HotPlugNotifier::Hub::run()
{
    threadId = std::this_thread::get_id();
    Platform::DeviceEvent event;
    // The join in leave() relies on stop() making this call return an error.
    while (subscription->next(event) == 0) {
        std::lock_guard<std::mutex> handing(dispatch);
        std::vector<Entry> now;
        {
            std::lock_guard<std::mutex> lock(registryLock());
            // Calling from a copy leaves the registry lock free, so a listener may itself join or
            // leave others. With 1, 2 and 3 joined, if 1 makes 2 leave, 2 is skipped and 3 is
            // still called; one that joins meanwhile gets the next event.
            now = listeners;
        }
        for (const Entry &entry : now) {
            // A listener that left from an earlier listener's call is not called.
            {
                std::lock_guard<std::mutex> lock(registryLock());
                if (!joined(entry.id))
                    continue;
            }
            (*entry.listener)(event);
        }
    }
    // A subscription that failed leaves its listeners deaf, as a failed watch does; listeners
    // that join later get a new subscription.
    std::lock_guard<std::mutex> lock(registryLock());
    auto &hubs = registry();
    // Finds nothing when the last leave() has already taken the hub out.
    hubs.erase(std::remove_if(hubs.begin(), hubs.end(),
                              [this](const auto &hub) { return hub.get() == this; }),
               hubs.end());
}

HotPlugNotifier HotPlugNotifier::join(const std::shared_ptr<Platform::DeviceMonitor> &monitor,
                                      Listener listener, int &error)
{
    error = 0;
    HotPlugNotifier joinedTo;
    std::lock_guard<std::mutex> lock(registryLock());
    auto &hubs = registry();
    auto found = std::find_if(hubs.begin(), hubs.end(),
                              [&](const auto &hub) { return hub->monitor == monitor; });
    std::shared_ptr<Hub> hub;
    if (found != hubs.end()) {
        hub = *found;
    } else {
        // Subscribes before a hub exists, so a refusal leaves nothing to undo.
        auto subscription = monitor->subscribeAll(error);
        if (!subscription)
            return joinedTo;
        hub = std::make_shared<Hub>();
        hub->monitor = monitor;
        hub->subscription = std::move(subscription);
        // The lambda's reference keeps the hub alive until run() returns. An event that arrives at
        // once waits for the registry lock, and so finds the first listener already in the list.
        hub->thread = std::thread([hub] { hub->run(); });
        Platform::setThreadName(hub->thread, "hotplug");
        hubs.push_back(hub);
    }
    joinedTo.m_hub = hub;
    joinedTo.m_id = ++lastId;
    hub->listeners.push_back({joinedTo.m_id, std::make_shared<Listener>(std::move(listener))});
    return joinedTo;
}

HotPlugNotifier::HotPlugNotifier(HotPlugNotifier &&other) noexcept
    : m_hub(std::move(other.m_hub))
    , m_id(std::exchange(other.m_id, 0))
{}

HotPlugNotifier &HotPlugNotifier::operator=(HotPlugNotifier &&other) noexcept
{
    if (this != &other) {
        leave();
        m_hub = std::move(other.m_hub);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

HotPlugNotifier::~HotPlugNotifier()
{
    leave();
}

void HotPlugNotifier::leave()
{
    // Emptying m_hub makes a second leave() do nothing, while the local reference keeps the hub
    // alive to the end.
    const std::shared_ptr<Hub> hub = std::move(m_hub);
    if (!hub)
        return;
    const bool onNotifier = hub->threadId.load() == std::this_thread::get_id();
    std::unique_lock<std::mutex> handing(hub->dispatch, std::defer_lock);
    // On the notifier thread run() already holds dispatch, and a std::mutex must not be locked
    // twice by one thread.
    if (!onNotifier)
        handing.lock();
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(registryLock());
        auto &listeners = hub->listeners;
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                       [this](const Hub::Entry &entry) {
                                           return entry.id == m_id;
                                       }),
                        listeners.end());
        last = listeners.empty();
        if (last) {
            auto &hubs = registry();
            // Done under the same lock as the emptiness test, so a concurrent join() starts a new
            // hub and never enters one that is stopping.
            hubs.erase(std::remove(hubs.begin(), hubs.end(), hub), hubs.end());
        }
    }
    m_id = 0;
    // Released before the join below, because run() may need dispatch to finish its last event.
    if (handing.owns_lock())
        handing.unlock();
    if (!last)
        return;
    hub->subscription->stop();
    assert(!onNotifier && "the last listener left from the notifier thread");
    // A thread cannot join itself, so where assert is disabled it is detached.
    if (onNotifier)
        hub->thread.detach();
    else
        hub->thread.join();
}

} // namespace Nolva
