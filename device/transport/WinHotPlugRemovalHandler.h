#pragma once

#include "DeviceInterfaceRecord.h"
#include "GUID.h"

#include <functional>
#include <memory>

namespace Nolva {

// Hands arrivals and removal completions of one interface class to callbacks, on the notifier
// thread that every running handler of the installed device monitor shares (HotPlugNotifier).
// Callbacks of all handlers run one at a time, in the order of the events, each handler's under
// its shared callback lock; a callback must not set a callback of its own handler, nor stop or
// destroy it (asserted in debug builds). Setters wait while a callback of the handler runs.
class WinHotPlugRemovalHandler
{
public:
    using PlainCallback = std::function<void()>;
    using RecordCallback = std::function<void(const DeviceInterfaceRecord *)>;
    struct Data;

    explicit WinHotPlugRemovalHandler(const GUID &interfaceClass);
    // Stops; no callback runs afterwards.
    ~WinHotPlugRemovalHandler();
    WinHotPlugRemovalHandler(const WinHotPlugRemovalHandler &) = delete;
    WinHotPlugRemovalHandler &operator=(const WinHotPlugRemovalHandler &) = delete;

    // Each replaces its callback, then starts the handler; always true.
    bool setArrivalCallback(PlainCallback callback);
    bool setArrivalCallback(RecordCallback callback);
    bool setRemovalCallback(PlainCallback callback);
    bool setRemovalCallback(RecordCallback callback);

    // Joins the notifier once; a class that cannot be watched is logged and then hears
    // nothing. Always true.
    bool start();
    // When running, leaves the notifier, waiting for a callback of this handler that runs
    // (the notifier thread ends with the last handler); always true.
    bool stop();

private:
    std::unique_ptr<Data> d;
};

} // namespace Nolva
