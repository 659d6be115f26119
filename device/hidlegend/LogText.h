#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Nolva {

// Each byte as two upper-case hexadecimal digits followed by one blank ("0A FF "); empty when
// data is null or length is 0.
std::string hexDump(const std::uint8_t *data, std::size_t length);

} // namespace Nolva
