#pragma once

#include <string>

namespace Nolva::Quintor {

// One adapter as the controller binding knows it.
struct AdapterEntry
{
    int id = -1;        // the adapter's id inside the bridge library
    std::string serial; // empty: none
    int subDevice = -1; // EnumTypes::SubDeviceType, 1 to 4
    bool lowPowerMode = false;
};

} // namespace Nolva::Quintor
