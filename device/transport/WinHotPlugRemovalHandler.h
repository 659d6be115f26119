#pragma once

#include "DeviceInterfaceRecord.h"
#include "GUID.h"

#include <functional>
#include <memory>

namespace Nolva {

// Hands arrivals and removal completions of one interface class to callbacks, on a notifier
// thread of its own that holds a device-monitor subscription. Callbacks run one at a time
// under the shared callback lock; a callback must not set a callback of its own handler, nor
// stop or destroy it (asserted in debug builds). Setters wait while a callback runs.
class WinHotPlugRemovalHandler
{
public:
    using PlainCallback = std::function<void()>;
    using RecordCallback = std::function<void(const DeviceInterfaceRecord *)>;
    struct Data;

    explicit WinHotPlugRemovalHandler(const GUID &interfaceClass);
    // Stops and joins the notifier; no callback runs afterwards.
    ~WinHotPlugRemovalHandler();
    WinHotPlugRemovalHandler(const WinHotPlugRemovalHandler &) = delete;
    WinHotPlugRemovalHandler &operator=(const WinHotPlugRemovalHandler &) = delete;

    // Each replaces its callback, then starts the handler; always true.
    bool setArrivalCallback(PlainCallback callback);
    bool setArrivalCallback(RecordCallback callback);
    bool setRemovalCallback(PlainCallback callback);
    bool setRemovalCallback(RecordCallback callback);

    // Starts the notifier once; a class that cannot be watched is logged and then hears
    // nothing. Always true.
    bool start();
    // Stops and joins the notifier when running; always true.
    bool stop();

private:
    std::unique_ptr<Data> d;
};

} // namespace Nolva
