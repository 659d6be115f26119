#include "WinHotPlugRemovalHandler.h"

#include "Backends.h"
#include "Log.h"
#include "ThreadName.h"
#include "WideText.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace Nolva {

struct WinHotPlugRemovalHandler::Data
{
    GUID interfaceClass;
    std::atomic<bool> running{false};
    std::shared_mutex callbackLock;
    PlainCallback plainArrival;
    RecordCallback recordArrival;
    PlainCallback plainRemoval;
    RecordCallback recordRemoval;

    std::mutex control; // start and stop
    std::thread thread;
    std::atomic<std::thread::id> notifier{};
    std::unique_ptr<Platform::MonitorSubscription> subscription;
};

namespace {

void hotPlugThread(WinHotPlugRemovalHandler::Data &d)
{
    d.notifier = std::this_thread::get_id();
    Platform::DeviceEvent event;
    while (d.running && d.subscription->next(event) == 0) {
        const DeviceInterfaceRecord record{d.interfaceClass, utf8ToWide(event.path)};
        std::shared_lock<std::shared_mutex> lock(d.callbackLock);
        if (event.kind == Platform::DeviceEventKind::Arrival) {
            if (d.plainArrival)
                d.plainArrival();
            if (d.recordArrival)
                d.recordArrival(&record);
        } else {
            if (d.plainRemoval)
                d.plainRemoval();
            if (d.recordRemoval)
                d.recordRemoval(&record);
        }
    }
}

template <typename Callback>
bool install(WinHotPlugRemovalHandler &handler, WinHotPlugRemovalHandler::Data &d, Callback &field,
             Callback callback)
{
    assert(d.notifier.load() != std::this_thread::get_id());
    {
        std::unique_lock<std::shared_mutex> lock(d.callbackLock);
        field = std::move(callback);
    }
    return handler.start();
}

} // namespace

WinHotPlugRemovalHandler::WinHotPlugRemovalHandler(const GUID &interfaceClass)
    : d(std::make_unique<Data>())
{
    d->interfaceClass = interfaceClass;
}

WinHotPlugRemovalHandler::~WinHotPlugRemovalHandler()
{
    stop();
}

bool WinHotPlugRemovalHandler::setArrivalCallback(PlainCallback callback)
{
    return install(*this, *d, d->plainArrival, std::move(callback));
}

bool WinHotPlugRemovalHandler::setArrivalCallback(RecordCallback callback)
{
    return install(*this, *d, d->recordArrival, std::move(callback));
}

bool WinHotPlugRemovalHandler::setRemovalCallback(PlainCallback callback)
{
    return install(*this, *d, d->plainRemoval, std::move(callback));
}

bool WinHotPlugRemovalHandler::setRemovalCallback(RecordCallback callback)
{
    return install(*this, *d, d->recordRemoval, std::move(callback));
}

bool WinHotPlugRemovalHandler::start()
{
    std::lock_guard<std::mutex> lock(d->control);
    if (d->running)
        return true;
    d->running = true;

    int error = ENODEV;
    const auto monitor = Platform::installedBackends().deviceMonitor;
    if (monitor && d->interfaceClass == GUID_DEVINTERFACE_HID)
        d->subscription = monitor->subscribe(Platform::DeviceClass::Hid, error);
    else if (monitor && d->interfaceClass == GUID_DEVINTERFACE_DISK)
        d->subscription = monitor->subscribe(Platform::DeviceClass::Disk, error);
    if (!d->subscription) {
        logError() << "WinHotPlugRemovalHandler: cannot watch the device class "
                   << wideToUtf8(guidToString(d->interfaceClass)) << ": " << std::strerror(error);
        return true;
    }
    d->thread = std::thread(hotPlugThread, std::ref(*d));
    Platform::setThreadName(d->thread, "hotplug");
    return true;
}

bool WinHotPlugRemovalHandler::stop()
{
    assert(d->notifier.load() != std::this_thread::get_id());
    std::lock_guard<std::mutex> lock(d->control);
    if (!d->running)
        return true;
    logInfo() << "WinHotPlugRemovalHandler: Waiting for observer stopped!";
    d->running = false;
    if (d->subscription)
        d->subscription->stop();
    if (d->thread.joinable())
        d->thread.join();
    d->notifier = std::thread::id();
    d->subscription.reset();
    logInfo() << "WinHotPlugRemovalHandler: observer stopped!";
    return true;
}

} // namespace Nolva
