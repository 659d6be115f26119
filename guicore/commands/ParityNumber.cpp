/*
 * Looks up the parity number of a RAID level.
 */
#include "ParityNumber.h"

#include "EnumTypes.h"

// Taking int instead of the enum lets values outside the enum reach the default branch too.
int raidParityNumber(int raid)
{
    switch (raid) {
    case EnumTypes::RAID_0:
    case EnumTypes::RAID_1:
    case EnumTypes::RAID_10:
    case EnumTypes::RAID_JBOD:
        return 0;
    case EnumTypes::RAID_5:
        return 1;
    case EnumTypes::RAID_6:
    case EnumTypes::RAID_50:
        return 2;
    case EnumTypes::RAID_60:
        return 4;
    default:
        return -1;
    }
}
