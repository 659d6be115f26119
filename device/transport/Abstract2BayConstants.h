#pragma once

#include <cstdint>
#include <string>

namespace Nolva {

// The per-family constants of the two-bay families. Each family supplies one subclass, and
// every owner (back end, XML generator, executors, event aggregator) holds its own instance.
class Abstract2BayConstants
{
public:
    virtual ~Abstract2BayConstants();
    // EnumTypes::SubDeviceType value of the family.
    virtual std::int32_t subDevice() const = 0;
    virtual std::uint16_t vendorId() const = 0;
    virtual std::uint16_t productId() const = 0;
    // The id of the enclosure's one package VD: 1.
    virtual std::uint8_t packageVDId() const = 0;
    // Its name: "Array".
    virtual std::string packageVDName() const = 0;
    // The package VD id written into disk records: 1.
    virtual std::uint8_t pdPackageVDId() const = 0;
};

} // namespace Nolva
