#pragma once

// USB identities and fixed byte patterns of the native (HID-report) enclosures. One header for
// every native family, the simulated enclosures and the tests; the udev rule is generated from
// these values at build time. Plain constants, no dependencies.
//
// The vendor id, the API-version request pattern and the version signature are placeholders of
// this code base: the simulated enclosure answers them, and a build for real enclosures must
// replace them with the values their firmware defines. The product ids are the families' own.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Nolva::HidLegend {

// USB vendor id of the enclosures' maker (placeholder, see above).
inline constexpr std::uint16_t kVendorId = 0x2F4C;

// USB product ids of the two HID-legend families.
inline constexpr std::uint16_t kProductIdZADUrivuzi2 = 0x10F5;
inline constexpr std::uint16_t kProductIdDunmarrowDCv2PID0x1101 = 0x1101;

// The first 9 bytes of the 64-byte API-version request report; byte 0 is the report id 0 and
// the rest of the report is zero. A device recognises the request by bytes 1 to 8 (placeholder).
inline constexpr std::array<std::uint8_t, 9> kApiVersionRequest = {0x00, 0xA5, 0x5A, 0x4E, 0x4C,
                                                                   0x56, 0x41, 0x50, 0x49};

// The first 8 bytes of a valid API-version answer; bytes 8 and 9 carry the minor and patch
// numbers, the major number is 2 (placeholder).
inline constexpr std::array<std::uint8_t, 8> kApiVersionSignature = {0x4E, 0x4C, 0x56, 0x48,
                                                                     0x49, 0x44, 0x4C, 0x32};

// Length of every feature report these enclosures use: report id 0 plus 64 bytes.
inline constexpr std::size_t kFeatureReportLength = 65;

} // namespace Nolva::HidLegend

namespace Nolva::TwoBay {

// USB vendor id of the maker's parent company, under which one two-bay family is sold
// (placeholder, like the maker's).
inline constexpr std::uint16_t kParentVendorId = 0x2F4D;

// USB product ids of the two-bay families; all but Eskvin use the maker's vendor id.
inline constexpr std::uint16_t kProductIdWendrel = 0x0081;
inline constexpr std::uint16_t kProductIdTundroRaidPro = 0x0082;
inline constexpr std::uint16_t kProductIdKorvel = 0x10CB;
inline constexpr std::uint16_t kProductIdTundroRaidShuttle = 0x10C8;
inline constexpr std::uint16_t kProductIdEskvin = 0x5207;

} // namespace Nolva::TwoBay
