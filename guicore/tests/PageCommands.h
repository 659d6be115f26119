#pragma once

#include "Bridge.h"
#include "CheckPackageVD.h"

#include <cstdint>

// The page's consistency check on array 0, sent through the selection held; the hub's answer.
inline std::uint8_t sendCheck()
{
    Commands::CheckPackageVD check;
    check.setPackageVDID(0);
    check.setCheckType(EnumTypes::Check_CheckOnly);
    return static_cast<std::uint8_t>(Bridge::sendCommand(&check));
}
