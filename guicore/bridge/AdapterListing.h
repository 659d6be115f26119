#pragma once

#include <cstdint>

namespace Bridge {

// One listing of the adapters, for as long as it lives: the adapter list read, the adapter
// record reads and the selection made meanwhile share one read of the families' adapter lists
// in the hub (Bridge::beginAdapterListing), as the device state they answer from cannot change
// within one listing; a command or condition sent meanwhile makes the next read fresh. No
// device call of its own. GUI thread only; listings nest.
class AdapterListing
{
public:
    AdapterListing();
    ~AdapterListing();
    AdapterListing(const AdapterListing &) = delete;
    AdapterListing &operator=(const AdapterListing &) = delete;

private:
    const std::uint64_t m_key;
};

} // namespace Bridge
