/*
 * Routes arrival and removal events of one interface class from the shared notifier to the
 * callbacks set on a handler. The setters go through install, which swaps the callback under the
 * exclusive callback lock and then calls start, so the first setter also joins the notifier. On
 * the notifier thread, deliver reads the callbacks under the shared side of that lock. The control
 * mutex orders start and stop, and the running flag makes repeated calls of either harmless.
 */
#include "WinHotPlugRemovalHandler.h"

#include "Backends.h"
#include "HotPlugNotifier.h"
#include "Log.h"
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
    // The thread running this handler's callbacks, while they run.
    std::atomic<std::thread::id> notifier{};
    Platform::DeviceClass deviceClass = Platform::DeviceClass::Hid;
    HotPlugNotifier hub; // under control
};

namespace {

void deliver(WinHotPlugRemovalHandler::Data &d, const Platform::DeviceEvent &event)
{
    if (event.deviceClass != d.deviceClass)
        return;
    // The record lives only for this call, so a callback that needs it later has to copy it.
    const DeviceInterfaceRecord record{d.interfaceClass, utf8ToWide(event.path)};
    std::shared_lock<std::shared_mutex> lock(d.callbackLock);
    // Lets install and stop assert that they are not called from a callback. A setter there would
    // wait for the exclusive lock while its own thread holds the shared one, and never get it.
    d.notifier = std::this_thread::get_id();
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
    d.notifier = std::thread::id();
}

template <typename Callback>
bool install(WinHotPlugRemovalHandler &handler, WinHotPlugRemovalHandler::Data &d, Callback &field,
             Callback callback)
{
    assert(d.notifier.load() != std::this_thread::get_id());
    {
        // The scope ends before start(), so the callback lock is not held while start() takes the
        // control mutex.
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
    // Set even when the join below fails, so later setters neither retry nor log again until
    // stop() has cleared it.
    d->running = true;

    // Stays the logged reason when no monitor is installed or the class is neither HID nor disk.
    int error = ENODEV;
    const auto monitor = Platform::installedBackends().deviceMonitor;
    const bool hid = d->interfaceClass == GUID_DEVINTERFACE_HID;
    if (monitor && (hid || d->interfaceClass == GUID_DEVINTERFACE_DISK)) {
        // Set before joining, because deliver compares it on the notifier thread once events
        // arrive.
        d->deviceClass = hid ? Platform::DeviceClass::Hid : Platform::DeviceClass::Disk;
        // The lambda keeps this bare pointer; it stays valid because the destructor stops, and so
        // leaves the hub, before Data is freed.
        Data *data = d.get();
        d->hub = HotPlugNotifier::join(
                monitor, [data](const Platform::DeviceEvent &event) { deliver(*data, event); },
                error);
    }
    if (!d->hub)
        logError() << "WinHotPlugRemovalHandler: cannot watch the device class "
                   << wideToUtf8(guidToString(d->interfaceClass)) << ": " << std::strerror(error);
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
    d->hub.leave();
    logInfo() << "WinHotPlugRemovalHandler: observer stopped!";
    return true;
}

} // namespace Nolva
