/*
 * Holds the fixed rules on RAID levels: which are accepted, how they rank for migration and how
 * many disks each needs.
 */
#include "RaidRules.h"

#include <zr_api.h>

namespace RaidRules {

bool valid_raid_mode(uint8_t raid)
{
    switch (raid) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 15:
    case 16:
    case 80:
    case 96:
    case 102:
        return true;
    default:
        return false;
    }
}

// Level 5 has no case and keeps its own number, so the order runs 5, then 80 (6), 6 (7) and 96
// (8).
uint8_t RAID_MODE_MAP(uint8_t raid)
{
    switch (raid) {
    case 0:
    case 15:
    case 102:
        return 0;
    case 1:
    case 16:
    case 17:
        return 1;
    case 80:
        return 6;
    case 6:
        return 7;
    case 96:
        return 8;
    default:
        return raid;
    }
}

uint8_t check_migration_para(uint8_t diskCount, uint8_t raid, uint8_t parity)
{
    const bool even = diskCount % 2 == 0;
    bool fits = true;
    switch (raid) {
    case 0:
        fits = diskCount >= 2;
        break;
    case 1:
        fits = diskCount == 2;
        break;
    case 5:
        fits = diskCount >= 3;
        break;
    case 6:
        fits = diskCount >= parity;
        break;
    case 16:
        fits = diskCount >= 4 && even;
        break;
    case 80:
        fits = diskCount >= 6 && even;
        break;
    case 96:
        fits = diskCount >= parity && even;
        break;
    // Levels without a case, such as 15 and 102, fit any disk count.
    default:
        break;
    }
    return fits ? ZrApi::Status::Ok : ZrApi::Status::DiskCountMismatch;
}

} // namespace RaidRules
