#pragma once

#include "HidTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Nolva::Platform {

// Capabilities of a HID report descriptor, as Windows reports them: for input, output and
// feature reports, the largest report over all report ids in bytes plus one for the id byte
// (also when the device has no ids; 0 when it has no report of that type); usage page and
// usage of the first top-level collection; whether report ids are used. Reads nothing past
// the end; a malformed descriptor (truncated item, unbalanced collection or pop, report id 0,
// too deep a nesting or push stack, a report too large for 16 bits, no collection) gives
// nothing.
std::optional<HidCaps> parseHidReportDescriptor(const uint8_t *data, size_t size);

} // namespace Nolva::Platform
