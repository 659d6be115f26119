#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Nolva {

// The LED API generation of an enclosure, told by the major number of its LED command version.
enum class LEDApiVersion : std::uint8_t {
    V1 = 1,
    V2 = 2,
    NoData = 255,
};

// The LED command version answer. For API 1 it also carries the group table: group id ->
// descriptor byte (bits 4-5: 01 system LED, 11 user LED).
struct LEDCommandVersion
{
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;
    std::uint8_t groupCount = 0;
    std::map<std::uint8_t, std::uint8_t> groups;
    bool valid = false;
};

struct SystemLEDDesc
{
    std::uint8_t descriptor = 0;
    std::uint8_t groupId = 0;
};

// One API-2 user-LED entry as the device sends it; byte 1 is its key.
struct UserLEDDesc
{
    std::array<std::uint8_t, 10> bytes{};
};

struct UserLEDv1xxDesc
{
    std::uint8_t descriptor = 0;
    std::uint8_t groupId = 0;
};

// The user-LED tables: tag tells which of the two maps the device filled (NoData: none).
struct UserLEDTables
{
    LEDApiVersion tag = LEDApiVersion::NoData;
    std::map<std::uint8_t, UserLEDDesc> v2;
    std::map<std::uint8_t, UserLEDv1xxDesc> v1;
};

struct LEDGroup
{
    std::uint8_t id = 0;
    std::vector<std::uint8_t> members;
};

struct LEDGroupMonoConfigurationTypeLegend
{
    std::uint8_t intensity = 0;
    std::uint8_t blink = 0;
};

struct LEDv1xxGroupMonoConfigurationTypeLegend
{
    std::array<std::uint8_t, 3> bytes{};
};

struct LEDColourEntry
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t white = 0;
    std::uint8_t intensity = 0;
};

// Sequence types: 1 Steady, 2 Blink, 3 Pulse, 4 Morphing, 5 Rainbow.
struct LEDGroupRGBConfigurationTypeLegend
{
    std::uint8_t sequenceType = 0;
    std::uint8_t flags = 0;
    std::uint8_t globalBrightness = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t highDelay = 0;
    std::uint8_t lowDelay = 0;
    std::uint8_t rampUp = 0;
    std::uint8_t rampDown = 0;
    std::array<LEDColourEntry, 8> colours{};
};

struct LEDv1xxGroupRGBConfigurationTypeLegend
{
    std::array<std::uint8_t, 40> bytes{};
};

// Two bytes sent and read as they stand.
using LEDGroupBrightness = std::array<std::uint8_t, 2>;

// A group configuration read back: tag names the API that answered, NoData a bad answer.
struct LEDMonoReadBack
{
    LEDApiVersion tag = LEDApiVersion::NoData;
    LEDGroupMonoConfigurationTypeLegend v2;
    LEDv1xxGroupMonoConfigurationTypeLegend v1;
};

struct LEDRGBReadBack
{
    LEDApiVersion tag = LEDApiVersion::NoData;
    LEDGroupRGBConfigurationTypeLegend v2;
    LEDv1xxGroupRGBConfigurationTypeLegend v1;
};

} // namespace Nolva
