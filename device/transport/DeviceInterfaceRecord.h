#pragma once

#include "GUID.h"

#include <string>

namespace Nolva {

// The notification record handed to record callbacks: the interface class and the device
// interface path, exactly as enumeration gives it.
struct DeviceInterfaceRecord
{
    GUID classGuid;
    std::wstring name;
};

} // namespace Nolva
