#pragma once

#include <cstdint>
#include <string>

namespace Nolva {

// The identity of one HID-legend family. Each family supplies one subclass, and every owner
// (back end, XML generator, executors, event aggregator) holds its own instance.
class AbstractHIDLegendConstants
{
public:
    virtual ~AbstractHIDLegendConstants() = default;
    // EnumTypes::SubDeviceType value of the family.
    virtual std::int32_t subDevice() const = 0;
    virtual std::uint16_t vendorId() const = 0;
    virtual std::uint16_t productId() const = 0;
    // The id of the enclosure's one package VD: 1.
    virtual std::uint8_t packageVDId() const { return 1; }
    // Its name: "Array".
    virtual std::string packageVDName() const { return "Array"; }
    // The package VD id written into disk records: 1.
    virtual std::uint8_t pdPackageVDId() const { return 1; }
};

} // namespace Nolva
