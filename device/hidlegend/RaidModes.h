#pragma once

#include <cstdint>

namespace Nolva {

// The device's one-byte RAID mode: 0 RAID 0, 1 RAID 1, 3 JBOD; 15 stands for a mode byte the
// program does not know.

// RAID-mode byte to the program's RAID type value (EnumTypes::RAIDType): 0 -> 0, 1 -> 1,
// 3 -> 255 (JBOD), any other byte -> -1 (undefined).
std::int32_t raidTypeFromRaidMode(std::uint8_t raidMode);

// True for the array modes 0, 1 and 3 only.
bool isArrayRaidMode(std::uint8_t raidMode);

} // namespace Nolva
