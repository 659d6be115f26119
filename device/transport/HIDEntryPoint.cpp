/*
 * Joins an identity handle with the feature and input report providers it inherits, all on one
 * device path. The constructor reads ids and strings once, as a task on the device's lane, and
 * stores them; the plain getters answer from that copy, even after close. isAvailable and
 * indexedString ask the device itself on every call. The two report sides stay closed until open
 * is called.
 */
#include "HIDEntryPoint.h"

#include "HandleContainer.h"
#include "HidDevice.h"
#include "Log.h"
#include "TaskRunner.h"
#include "WideText.h"

#include <future>
#include <optional>

namespace Nolva {

struct HIDEntryPoint::Data : HandleContainer
{
    // The handle as the HID device it is, cast once when opened; read and cleared atomically
    // beside the handle itself, since close may run while another thread asks isAvailable.
    std::shared_ptr<Platform::HidDevice> device;
    std::wstring serialNumber;
    std::wstring productString;
    std::wstring manufacturerString;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

namespace {

using Platform::HidDevice;

// Gives null both for an empty handle and for one that is not a HID device, so callers need a
// single check.
std::shared_ptr<HidDevice> hidDevice(const HandlePtr &handle)
{
    return std::dynamic_pointer_cast<HidDevice>(handle.get());
}

constexpr std::chrono::milliseconds kPollInterval{1};

struct Identity
{
    Platform::HidAttributes ids;
    std::wstring serialNumber;
    std::wstring productString;
    std::wstring manufacturerString;
};

// Polls on the clock, so that a test clock decides when the time is up.
template <typename T>
bool waitUntil(std::future<T> &future, Platform::SteadyClock::time_point deadline,
               const Platform::SteadyClock &clock)
{
    // The future is looked at before the clock, so a result that is already there counts even when
    // the deadline has passed.
    while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (clock.now() >= deadline)
            return false;
        clock.sleepFor(kPollInterval);
    }
    return true;
}

// The member pointer lets one helper serve the three strings; a failed read becomes an empty
// string, so one missing string does not spoil the others.
std::wstring readText(const std::shared_ptr<HidDevice> &device,
                      int (HidDevice::*read)(std::string &))
{
    std::string text;
    return (device.get()->*read)(text) == 0 ? utf8ToWide(text) : std::wstring();
}

} // namespace

HIDEntryPoint::HIDEntryPoint(const std::wstring &devicePath, int accessMode, int shareFlag,
                             const Platform::SteadyClock &clock)
    : HIDFeatureReportProvider(devicePath, accessMode, shareFlag, clock)
    , HIDInputReportProvider(devicePath, accessMode, shareFlag)
    , m_data(std::make_unique<Data>())
{
    Data &d = *m_data;
    d.devicePath = devicePath;
    d.accessMode = accessMode;
    d.shareFlag = shareFlag;
    if (!d.open())
        return;
    const std::shared_ptr<HidDevice> device = hidDevice(d.handle);
    if (!device)
        return;
    // Stored before the identity is read, so isAvailable can still give true when that read times
    // out below.
    std::atomic_store(&d.device, device);

    const auto deadline = clock.now() + kIdentityTimeout;
    // The task holds its own reference to the device and returns Identity by value. If the
    // constructor gives up first, a late read touches neither d nor this object.
    auto read = [device] {
        Identity identity;
        Platform::HidAttributes ids;
        if (device->attributes(ids) == 0)
            identity.ids = ids;
        identity.serialNumber = readText(device, &HidDevice::serialNumber);
        identity.productString = readText(device, &HidDevice::product);
        identity.manufacturerString = readText(device, &HidDevice::manufacturer);
        return identity;
    };
    // One deadline covers both the wait for the lane and the read: if the lane takes 300 ms to
    // come free, 700 ms of the 1000 remain for the read.
    std::optional<std::future<Identity>> task =
            Platform::TaskRunner::shared().runWithin(deviceLane(), clock, deadline, read);
    if (!task || !waitUntil(*task, deadline, clock)) {
        logWarning() << wideToUtf8(devicePath) << ": device identity not read within "
                     << kIdentityTimeout.count() << " ms";
        return;
    }
    const Identity identity = task->get();
    d.vendorId = identity.ids.vendorId;
    d.productId = identity.ids.productId;
    d.serialNumber = identity.serialNumber;
    d.productString = identity.productString;
    d.manufacturerString = identity.manufacturerString;
}

HIDEntryPoint::~HIDEntryPoint()
{
    // Stops the reader while m_data and the base providers still exist; they are destroyed after
    // this body.
    stopObserver();
}

bool HIDEntryPoint::isAvailable() const
{
    // The local copy keeps the device alive for the query, even if close clears the field on
    // another thread meanwhile.
    const std::shared_ptr<HidDevice> device = std::atomic_load(&m_data->device);
    Platform::HidAttributes ids;
    return device && device->attributes(ids) == 0;
}

std::wstring HIDEntryPoint::productString()
{
    return m_data->productString;
}

std::wstring HIDEntryPoint::productString() const
{
    return m_data->productString;
}

std::wstring HIDEntryPoint::serialNumber() const
{
    return m_data->serialNumber;
}

std::wstring HIDEntryPoint::indexedString(uint8_t index) const
{
    const std::shared_ptr<HidDevice> device = hidDevice(m_data->handle);
    std::string text;
    if (!device || device->indexedString(index, text) != 0)
        return {};
    return utf8ToWide(text);
}

bool HIDEntryPoint::open(bool enableInputReports)
{
    logInfo() << "HIDEntryPoint::open: enableInputReports: " << (enableInputReports ? 1 : 0);
    bool opened = HIDFeatureReportProvider::open();
    // The input side is opened first in this expression, so it is tried even when the feature side
    // failed. The identity handle is not reopened here, hence isAvailable stays false after a
    // close.
    if (enableInputReports)
        opened = HIDInputReportProvider::open() && opened;
    return opened;
}

void HIDEntryPoint::close()
{
    // Cleared first, so isAvailable turns false before the handles go. The reader is stopped ahead
    // of closeInputHandle so that it does not outlive the handle it reads from.
    std::atomic_store(&m_data->device, std::shared_ptr<HidDevice>());
    m_data->close();
    closeFeatureHandle();
    stopObserver();
    closeInputHandle();
}

std::wstring HIDEntryPoint::devicePath() const
{
    return m_data->devicePath;
}

std::wstring HIDEntryPoint::manufacturerString() const
{
    return m_data->manufacturerString;
}

uint16_t HIDEntryPoint::vendorId() const
{
    return m_data->vendorId;
}

uint16_t HIDEntryPoint::productId() const
{
    return m_data->productId;
}

} // namespace Nolva
