/*
 * Turns the interface records of a WinHotPlugRemovalHandler into callbacks with plain paths. An
 * arriving interface is opened for a moment so that its ids can be matched and its serial number
 * read, while a removal passes on the path alone.
 */
#include "HIDHotPlugWatcher.h"

#include "DeviceOpen.h"
#include "HidDevice.h"
#include "WideText.h"
#include "WinHotPlugRemovalHandler.h"

namespace Nolva {

void HIDHotPlugWatcher::ArrivalFilter::operator()(const std::wstring &path) const
{
    // Opened for shared reading. The handle closes when this call returns, so it is still open
    // while the callback runs.
    const HandlePtr handle = openHandleByMode(path, 1, 1, 0);
    // The raw pointer stays valid because handle keeps its own reference; an unusable handle gives
    // null here.
    auto *device = dynamic_cast<Platform::HidDevice *>(handle.get().get());
    if (!device)
        return;
    Platform::HidAttributes ids;
    if (device->attributes(ids) != 0)
        ids = {};
    // A filter of vendor 5 and product 0 passes each product of vendor 5.
    if ((vendorId != 0 && ids.vendorId != vendorId) ||
        (productId != 0 && ids.productId != productId))
        return;
    // An interface that reports no serial still arrives (with an empty one): its family lists
    // it under a key of its own.
    std::string serialNumber;
    if (device->serialNumber(serialNumber) != 0)
        serialNumber.clear();
    if (callback)
        callback(path, utf8ToWide(serialNumber));
}

HIDHotPlugWatcher::HIDHotPlugWatcher()
    : m_handler(std::make_unique<WinHotPlugRemovalHandler>(GUID_DEVINTERFACE_HID))
{}

HIDHotPlugWatcher::~HIDHotPlugWatcher() = default;

bool HIDHotPlugWatcher::setArrivalCallback(uint16_t vendorId, uint16_t productId,
                                           ArrivalCallback callback)
{
    // The stored lambda keeps its own copy of the filter.
    ArrivalFilter filter{vendorId, productId, std::move(callback)};
    return m_handler->setArrivalCallback(
            WinHotPlugRemovalHandler::RecordCallback([filter](const DeviceInterfaceRecord *record) {
                if (record)
                    filter(record->name);
            }));
}

bool HIDHotPlugWatcher::setRemovalCallback(RemovalCallback callback)
{
    return m_handler->setRemovalCallback(WinHotPlugRemovalHandler::RecordCallback(
            [callback = std::move(callback)](const DeviceInterfaceRecord *record) {
                if (record && callback)
                    callback(record->name);
            }));
}

} // namespace Nolva
