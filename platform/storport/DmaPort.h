#pragma once

#include <cstddef>
#include <cstdint>

namespace Nolva::StorPort {

// A device's window on host memory: every DMA goes through it. An access that is not wholly
// inside one mapped region fails and is counted as a DMA fault.
class DmaPort
{
public:
    virtual ~DmaPort() = default;
    virtual bool read(uint64_t physical, void *data, size_t length) = 0;
    virtual bool write(uint64_t physical, const void *data, size_t length) = 0;
    // One naturally aligned 16- or 32-bit word that the host reads or writes concurrently
    // (ring tags, shadows): a store with release and a load with acquire ordering.
    virtual bool storeRelease(uint64_t physical, uint32_t value, unsigned bytes) = 0;
    virtual bool loadAcquire(uint64_t physical, uint32_t *value, unsigned bytes) = 0;
};

} // namespace Nolva::StorPort
