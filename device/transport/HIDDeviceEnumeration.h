#pragma once

#include "HIDDeviceInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nolva {

// The present HID interfaces whose ids match (0 matches any), in the bus's order. Each
// matching interface is opened for reading, shared, once; one that cannot be opened or whose
// descriptor cannot be read is left out. Blocks the calling thread for the whole scan.
std::vector<HIDDeviceInfo> enumerateHIDDevices(uint16_t vendorId, uint16_t productId);

// The USB interface number carried by a path: the hexadecimal digits after "&mi_" up to the
// nearer "&" or "#"; 255 when the path has no "&mi_", neither follows, or no digit is there.
uint8_t interfaceNumberFromPath(const std::wstring &path);

} // namespace Nolva
