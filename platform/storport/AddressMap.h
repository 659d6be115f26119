#pragma once

#include "DmaPort.h"

#include <cstdint>
#include <vector>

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

    unsigned dmaFaults() const { return m_dmaFaults; }
    uint64_t bytesRead() const { return m_bytesRead; }
    uint64_t bytesWritten() const { return m_bytesWritten; }

private:
    std::vector<Region> m_regions;
    unsigned m_dmaFaults = 0;
    uint64_t m_bytesRead = 0;
    uint64_t m_bytesWritten = 0;
};

} // namespace Nolva::StorPort
