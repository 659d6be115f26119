#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Nolva {

// Records the two-bay enclosures answer, as plain byte arrays with named accessors. A failed
// read gives the all-zero record.

// Firmware version of the enclosure's controller: [0] platform code (11 = encryption-capable
// platform), [1]..[4] version numbers, [4] being the revision.
struct NxpVersionRecord
{
    static constexpr std::size_t kSize = 5;
    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t platformCode() const { return bytes[0]; }
    std::uint8_t revision() const { return bytes[4]; }
    bool isZero() const { return bytes == std::array<std::uint8_t, kSize>{}; }
    bool operator==(const NxpVersionRecord &other) const { return bytes == other.bytes; }
    bool operator!=(const NxpVersionRecord &other) const { return bytes != other.bytes; }
};

// [0] bay count, [1] fan count, [2] temperature sensor count, [3] and [4] not interpreted,
// [5] identify support (non-zero), [6] capability bits (bit 2: LED control).
struct DeviceInfoRecord
{
    static constexpr std::size_t kSize = 7;
    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t bayCount() const { return bytes[0]; }
    std::uint8_t fanCount() const { return bytes[1]; }
    std::uint8_t temperatureSensorCount() const { return bytes[2]; }
    bool supportsIdentify() const { return bytes[5] != 0; }
    bool supportsLedControl() const { return (bytes[6] & 0x04) != 0; }
    bool isZero() const { return bytes == std::array<std::uint8_t, kSize>{}; }
    bool operator==(const DeviceInfoRecord &other) const { return bytes == other.bytes; }
    bool operator!=(const DeviceInfoRecord &other) const { return bytes != other.bytes; }
};

// Three version numbers of the LED command set.
struct LedCommandVersion
{
    static constexpr std::size_t kSize = 3;
    std::array<std::uint8_t, kSize> bytes{};

    bool operator==(const LedCommandVersion &other) const { return bytes == other.bytes; }
    bool operator!=(const LedCommandVersion &other) const { return bytes != other.bytes; }
};

// [0] number of LED groups (a device may claim more than the 6 descriptors the record holds:
// walks stop at kMaxGroups), [1]..[6] one descriptor per group (high nibble: usage type).
struct LedGroupLayout
{
    static constexpr std::size_t kSize = 7;
    static constexpr std::uint8_t kMaxGroups = 6;
    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t groupCount() const { return bytes[0]; }
    // Descriptor of the group at 0-based position; 0 past the record.
    std::uint8_t descriptor(std::size_t position) const
    {
        return position < kMaxGroups ? bytes[position + 1] : 0;
    }
    bool operator==(const LedGroupLayout &other) const { return bytes == other.bytes; }
    bool operator!=(const LedGroupLayout &other) const { return bytes != other.bytes; }
};

// [0] group id, [1] sequence type, [2] global brightness, [3] colour quantity (at most
// kMaxColors are meaningful), [4] high delay, [5] low delay, [6] ramp-up, [7] ramp-down,
// [8]..[39] 8 colour entries of red, green, blue, intensity.
struct LedGroupRgbConfiguration
{
    static constexpr std::size_t kSize = 40;
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::uint8_t kMaxColors = 8;
    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t groupId() const { return bytes[0]; }
    std::uint8_t sequenceType() const { return bytes[1]; }
    std::uint8_t globalBrightness() const { return bytes[2]; }
    std::uint8_t colorQuantity() const { return bytes[3]; }
    std::uint8_t highDelayValue() const { return bytes[4]; }
    std::uint8_t lowDelayValue() const { return bytes[5]; }
    std::uint8_t rampUpValue() const { return bytes[6]; }
    std::uint8_t rampDownValue() const { return bytes[7]; }
    // Entry 0..7: red, green, blue, intensity at component 0..3.
    std::uint8_t color(std::size_t entry, std::size_t component) const
    {
        return entry < kMaxColors && component < 4 ? bytes[kHeaderSize + entry * 4 + component] : 0;
    }
    bool operator==(const LedGroupRgbConfiguration &other) const { return bytes == other.bytes; }
    bool operator!=(const LedGroupRgbConfiguration &other) const { return bytes != other.bytes; }
};

// One mono LED group: its id and intensity. Packed into 16 bits as the id in the low byte and
// the intensity in the high byte.
struct LedGroupMonoConfiguration
{
    std::uint8_t groupId = 0;
    std::uint8_t intensity = 0;

    std::uint16_t packed() const { return std::uint16_t(groupId | (intensity << 8)); }
    static LedGroupMonoConfiguration fromPacked(std::uint16_t value)
    {
        return {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)};
    }
    bool operator==(const LedGroupMonoConfiguration &other) const
    {
        return groupId == other.groupId && intensity == other.intensity;
    }
    bool operator!=(const LedGroupMonoConfiguration &other) const { return !(*this == other); }
};

} // namespace Nolva
