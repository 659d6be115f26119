#pragma once

namespace Nolva {

// The root of every device access point.
class IEntryPoint
{
public:
    virtual ~IEntryPoint() {}
    // True while the device still answers.
    virtual bool isAvailable() const = 0;
};

} // namespace Nolva
