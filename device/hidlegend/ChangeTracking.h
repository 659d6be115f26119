#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Nolva {

// Per-bay (or per-index) byte table of a native enclosure.
using ByteTable = std::map<std::uint8_t, std::uint8_t>;

// Cache refresh step: when changed is not null, ORs into it whether fresh differs from cached;
// then exchanges the two, so cached holds the new value and fresh the old one. Swapping an
// object with itself does nothing.
void swapAndFlagChange(std::string &cached, std::string &fresh, bool *changed);
void swapAndFlagChange(ByteTable &cached, ByteTable &fresh, bool *changed);

} // namespace Nolva
