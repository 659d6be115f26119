/*
 * Turns the records of the installed HID bus into HIDDeviceInfo entries. The checks that need only
 * the record, ids and then caps, come before the probe that opens the interface, so a device with
 * other ids is never opened by a scan. What survives is copied from the record, with text widened
 * from UTF-8, and the path parser supplies the interface number when the path carries one.
 */
#include "HIDDeviceEnumeration.h"

#include "Backends.h"
#include "DeviceOpen.h"
#include "WideText.h"

namespace Nolva {

uint8_t interfaceNumberFromPath(const std::wstring &path)
{
    const size_t marker = path.find(L"&mi_");
    if (marker == std::wstring::npos)
        return 255;
    const size_t start = marker + 4;
    const size_t end = std::min(path.find(L'&', start), path.find(L'#', start));
    // npos is the largest size_t, so std::min picks whichever terminator exists and gives npos
    // only when both are absent.
    if (end == std::wstring::npos)
        return 255;
    unsigned value = 0;
    size_t digits = 0;
    for (size_t i = start; i < end; ++i, ++digits) {
        const wchar_t c = path[i];
        unsigned digit;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<unsigned>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<unsigned>(c - L'A' + 10);
        else
            return 255;
        // Two digits fill the byte: "&mi_1a#" gives 1 * 16 + 10 = 26. With more digits the last
        // two count, so "123" gives 0x23, which is 35.
        value = ((value << 4) | digit) & 0xFF;
    }
    return digits ? static_cast<uint8_t>(value) : 255;
}

std::vector<HIDDeviceInfo> enumerateHIDDevices(uint16_t vendorId, uint16_t productId)
{
    std::vector<HIDDeviceInfo> devices;
    const auto bus = Platform::installedBackends().hidBus;
    if (!bus)
        return devices;
    for (const Platform::HidDeviceRecord &record : bus->enumerate()) {
        const Platform::HidAttributes &ids = record.attributes;
        if ((vendorId != 0 && ids.vendorId != vendorId) ||
            (productId != 0 && ids.productId != productId))
            continue;
        if (!record.caps)
            continue;
        // Only interfaces that this process can open are listed; the bus record already holds
        // everything else, so the probe waits until the ids match.
        const std::wstring path = utf8ToWide(record.path);
        if (!openHandleByMode(path, 1, 1, 0).usable())
            continue;
        HIDDeviceInfo info;
        info.path = path;
        info.vendorId = ids.vendorId;
        info.productId = ids.productId;
        info.versionNumber = ids.version;
        info.serialNumber = utf8ToWide(record.serialNumber.value_or(std::string()));
        info.manufacturer = utf8ToWide(record.manufacturer.value_or(std::string()));
        info.product = utf8ToWide(record.product.value_or(std::string()));
        info.usagePage = record.caps->usagePage;
        info.usage = record.caps->usage;
        info.inputReportLength = record.caps->inputReportLength;
        info.outputReportLength = record.caps->outputReportLength;
        // The marker decides, not the parse result: a path that has "&mi_" but no readable number
        // yields 255 and does not fall back to the record's number.
        info.interfaceNumber = path.find(L"&mi_") != std::wstring::npos
                                       ? interfaceNumberFromPath(path)
                                       : record.interfaceNumber;
        devices.push_back(std::move(info));
    }
    return devices;
}

} // namespace Nolva
