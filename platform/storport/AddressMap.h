#pragma once

#include "DmaPort.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace Nolva::StorPort {

// Host memory that a device may reach: regions of host virtual memory, each at a physical
// address chosen by the host. Translation answers the contiguous length from an address.
class AddressMap : public DmaPort
{
public:
    struct Region
    {
        uint8_t *virtualAddress;
        uint64_t physical;
        size_t length;
    };

    // False when the region overlaps a mapped one (virtually or physically).
    bool map(void *virtualAddress, uint64_t physical, size_t length);
    void unmap(const void *virtualAddress);
    // Physical address of a host address and the bytes contiguous from it; false when unmapped.
    bool physicalOf(const void *virtualAddress, uint64_t *physical, size_t *contiguous) const;
    uint8_t *virtualOf(uint64_t physical, size_t length) const;

    bool read(uint64_t physical, void *data, size_t length) override;
    bool write(uint64_t physical, const void *data, size_t length) override;
    bool storeRelease(uint64_t physical, uint32_t value, unsigned bytes) override;
    bool loadAcquire(uint64_t physical, uint32_t *value, unsigned bytes) override;

    unsigned dmaFaults() const { return m_dmaFaults.load(std::memory_order_relaxed); }
    uint64_t bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    uint64_t bytesWritten() const { return m_bytesWritten.load(std::memory_order_relaxed); }

private:
    // Keyed by virtual and by physical start: lookups are logarithmic in the regions.
    std::map<uintptr_t, Region> m_byVirtual;
    std::map<uint64_t, Region> m_byPhysical;
    uint64_t m_generation = 0; // changes with every map and unmap
    std::atomic<unsigned> m_dmaFaults{0};
    std::atomic<uint64_t> m_bytesRead{0};
    std::atomic<uint64_t> m_bytesWritten{0};
};

} // namespace Nolva::StorPort
