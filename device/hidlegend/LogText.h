#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace Nolva {

// Each byte as two upper-case hexadecimal digits followed by one blank ("0A FF "); empty when
// data is null or length is 0.
std::string hexDump(const std::uint8_t *data, std::size_t length);

// "0x" and two upper-case hexadecimal digits ("0x0A").
std::string byteToHex(std::uint8_t value);

// The three bytes of a version record as decimal numbers joined by "." in stored order
// ("1.2.0").
void writeVersionTriple(std::ostream &stream, const std::array<std::uint8_t, 3> &version);

} // namespace Nolva
