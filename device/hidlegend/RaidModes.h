#pragma once

#include <cstdint>

namespace Nolva {

// The device's one-byte RAID mode: 0 RAID 0, 1 RAID 1, 3 JBOD; 166, 176, 229 and 255 are known
// device modes that are not array modes (176: restore the last array mode); 15 stands for a
// mode byte the program does not know.

// RAID-mode byte to the program's RAID type value (EnumTypes::RAIDType): 0 -> 0, 1 -> 1,
// 3 -> 255 (JBOD), any other byte -> -1 (undefined).
std::int32_t raidTypeFromRaidMode(std::uint8_t raidMode);
// RAID type value to the RAID-mode byte: 0 -> 0, 1 -> 1, 255 -> 3, any other value -> 15.
std::uint8_t raidModeFromRaidType(std::int32_t raidType);
// 0, 1 and 3 unchanged, any other byte 15: the value kept as an adapter's array mode.
std::uint8_t arrayRaidMode(std::uint8_t raidMode);
// 0 for the array modes 0, 1, 3; 1 for 166, 176, 229; 2 for every other byte (255 included).
std::uint8_t raidModeCategory(std::uint8_t raidMode);

// True for 0, 1, 3, 166, 176, 229 and 255; a mode byte read from a device that fails this is
// stored as 15.
bool isKnownRaidMode(std::uint8_t raidMode);
// True for the array modes 0, 1 and 3 only.
bool isArrayRaidMode(std::uint8_t raidMode);

// State bytes read from a device. The substitute for a byte that fails is the family's own.
// Array (package VD) state: 0, 1, 2, 3 and 15.
bool isKnownRaidState(std::uint8_t state);
// Disk state: 0, 1, 2 and 3.
bool isKnownHddState(std::uint8_t state);
// Temperature-sensor and fan state: 0, 1 and 2.
bool isKnownSensorState(std::uint8_t state);

} // namespace Nolva
