#pragma once

#include "DeviceEvent.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Nolva::Platform {
class DeviceMonitor;
}

namespace Nolva {

// The one notifier thread ("hotplug") of a device monitor: it reads a subscription to every
// device class and hands each event, in the order the monitor gives them, to the listeners
// that are joined at that moment, one listener after another. The thread and the subscription
// exist while at least one listener is joined.
class HotPlugNotifier
{
public:
    using Listener = std::function<void(const Platform::DeviceEvent &)>;
    struct Hub;

    // Joins listener to the notifier of monitor, starting it when none runs. An empty
    // notifier, with error set, when the monitor refuses the subscription.
    static HotPlugNotifier join(const std::shared_ptr<Platform::DeviceMonitor> &monitor,
                                Listener listener, int &error);

    HotPlugNotifier() = default;
    HotPlugNotifier(HotPlugNotifier &&other) noexcept;
    HotPlugNotifier &operator=(HotPlugNotifier &&other) noexcept;
    // Leaves.
    ~HotPlugNotifier();

    explicit operator bool() const { return static_cast<bool>(m_hub); }

    // After it returns the listener is not running and is never called again. Called from a
    // listener of the same notifier it does not wait (that listener is the one running, and it
    // must not be the one leaving); the last listener must not leave from the notifier thread.
    // The thread ends with the last listener, which joins it.
    void leave();

private:
    std::shared_ptr<Hub> m_hub;
    std::uint64_t m_id = 0;
};

} // namespace Nolva
