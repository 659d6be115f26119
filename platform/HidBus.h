#pragma once

#include "DeviceOpener.h"
#include "HidTypes.h"

#include <vector>

namespace Nolva::Platform {

// The present HID interfaces. enumerate() lists, in the system's order, every interface whose
// identity could be read; open() gives a HidDevice handle or an errno.
class HidBus
{
public:
    virtual ~HidBus() = default;
    virtual std::vector<HidDeviceRecord> enumerate() = 0;
    virtual OpenResult open(const std::string &path, const OpenRequest &request) = 0;
};

} // namespace Nolva::Platform
