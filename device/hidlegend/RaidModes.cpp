/*
 * Converts RAID mode bytes to type numbers and back, and tells known mode and state bytes from
 * unknown ones. isArrayRaidMode holds the array modes for the filter and the category, but both
 * switches repeat them, so a new array mode must be added in all three places.
 */
#include "RaidModes.h"

namespace Nolva {

namespace {

constexpr std::uint8_t kUnknownRaidMode = 15;

} // namespace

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

std::uint8_t raidModeFromRaidType(std::int32_t raidType)
{
    switch (raidType) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 255:
        return 3;
    default:
        // The way back loses unknown modes: 166 becomes type -1, which returns as 15.
        return kUnknownRaidMode;
    }
}

std::uint8_t arrayRaidMode(std::uint8_t raidMode)
{
    return isArrayRaidMode(raidMode) ? raidMode : kUnknownRaidMode;
}

std::uint8_t raidModeCategory(std::uint8_t raidMode)
{
    if (isArrayRaidMode(raidMode))
        return 0;
    if (raidMode == 166 || raidMode == 176 || raidMode == 229)
        return 1;
    return 2;
}

bool isKnownRaidMode(std::uint8_t raidMode)
{
    // 255 falls in category 2 yet is known, so that category alone does not mean unknown.
    return raidModeCategory(raidMode) != 2 || raidMode == 255;
}

bool isArrayRaidMode(std::uint8_t raidMode)
{
    return raidMode == 0 || raidMode == 1 || raidMode == 3;
}

bool isKnownRaidState(std::uint8_t state)
{
    return state <= 3 || state == 15;
}

bool isKnownHddState(std::uint8_t state)
{
    return state <= 3;
}

bool isKnownSensorState(std::uint8_t state)
{
    return state <= 2;
}

} // namespace Nolva
