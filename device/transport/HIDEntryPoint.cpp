#include "HIDEntryPoint.h"

#include "HandleContainer.h"
#include "HidDevice.h"
#include "Log.h"
#include "TaskRunner.h"
#include "WideText.h"

#include <future>

namespace Nolva {

struct HIDEntryPoint::Data : HandleContainer
{
    std::wstring serialNumber;
    std::wstring productString;
    std::wstring manufacturerString;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

namespace {

using Platform::HidDevice;

std::shared_ptr<HidDevice> hidDevice(const HandlePtr &handle)
{
    return std::dynamic_pointer_cast<HidDevice>(handle.get());
}

std::wstring readText(const std::shared_ptr<HidDevice> &device,
                      int (HidDevice::*read)(std::string &))
{
    std::string text;
    return (device.get()->*read)(text) == 0 ? utf8ToWide(text) : std::wstring();
}

} // namespace

HIDEntryPoint::HIDEntryPoint(const std::wstring &devicePath, int accessMode, int shareFlag)
    : HIDFeatureReportProvider(devicePath, accessMode, shareFlag)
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

    Platform::TaskRunner &pool = Platform::TaskRunner::shared();
    auto attributes = pool.run([device] {
        Platform::HidAttributes ids;
        return device->attributes(ids) == 0 ? ids : Platform::HidAttributes{};
    });
    auto serial = pool.run([device] { return readText(device, &HidDevice::serialNumber); });
    auto product = pool.run([device] { return readText(device, &HidDevice::product); });
    auto maker = pool.run([device] { return readText(device, &HidDevice::manufacturer); });

    const Platform::HidAttributes ids = attributes.get();
    d.vendorId = ids.vendorId;
    d.productId = ids.productId;
    d.serialNumber = serial.get();
    d.productString = product.get();
    d.manufacturerString = maker.get();
}

HIDEntryPoint::~HIDEntryPoint()
{
    stopObserver();
}

bool HIDEntryPoint::isAvailable() const
{
    const std::shared_ptr<HidDevice> device = hidDevice(m_data->handle);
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
    if (enableInputReports)
        opened = HIDInputReportProvider::open() && opened;
    return opened;
}

void HIDEntryPoint::close()
{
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
