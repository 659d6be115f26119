#pragma once

#include <cstdint>

// The RAID-level rules that array migration and the capacity conditions share.
namespace RaidRules {

// Whether `raid` is a level an array may be created with or migrated to: 0, 1, 5, 6, 15, 16,
// 80, 96 or 102 (RAID 1E, 17, is not).
bool valid_raid_mode(uint8_t raid);

// The migration order of a level: an array may migrate only to a level of equal or higher
// order.
uint8_t RAID_MODE_MAP(uint8_t raid);

// Whether `diskCount` disks fit `raid` with `parity` parity disks: 0 when they do, else 57.
uint8_t check_migration_para(uint8_t diskCount, uint8_t raid, uint8_t parity);

} // namespace RaidRules
