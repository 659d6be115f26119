#pragma once

#include <cstdint>
#include <string>

namespace Nolva {

// One enumerated HID interface. Strings are empty and numbers 0 when their query failed,
// except the interface number: 255 when the interface names none.
struct HIDDeviceInfo
{
    std::wstring path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::wstring serialNumber;
    uint16_t versionNumber = 0;
    std::wstring manufacturer;
    std::wstring product;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    uint8_t interfaceNumber = 255;
    uint16_t inputReportLength = 0;
    uint16_t outputReportLength = 0;
};

} // namespace Nolva
