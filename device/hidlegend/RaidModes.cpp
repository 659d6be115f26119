#include "RaidModes.h"

namespace Nolva {

std::int32_t raidTypeFromRaidMode(std::uint8_t raidMode)
{
    switch (raidMode) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 3:
        return 255;
    default:
        return -1;
    }
}

bool isArrayRaidMode(std::uint8_t raidMode)
{
    return raidMode == 0 || raidMode == 1 || raidMode == 3;
}

} // namespace Nolva
