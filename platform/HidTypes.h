#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Nolva::Platform {

// Report lengths count the report-id byte, also for devices without report ids, so that a
// buffer of featureReportLength bytes holds a whole feature report with its id at [0].
struct HidCaps
{
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    uint16_t inputReportLength = 0;
    uint16_t outputReportLength = 0;
    uint16_t featureReportLength = 0;
    bool numbered = false;
};

struct HidAttributes
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t version = 0;
};

// One HID interface as a bus lists it. Strings are UTF-8; an absent one could not be read.
struct HidDeviceRecord
{
    std::string path;
    HidAttributes attributes;
    std::optional<std::string> serialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
    uint8_t interfaceNumber = 255;
    std::optional<HidCaps> caps;
};

// Outcome of one transfer: error is 0 or an errno value; count is the bytes moved.
struct IoResult
{
    int error = 0;
    size_t count = 0;
};

} // namespace Nolva::Platform
