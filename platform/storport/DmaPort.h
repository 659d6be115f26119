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
};

} // namespace Nolva::StorPort
