#pragma once

#include <cstdint>

namespace Nolva::StorPort {

// A PCI function as the host sees it: memory BARs of 32-bit registers, one interrupt line and
// its own events on the host's virtual clock. Called on the host's thread only.
class PciDevice
{
public:
    static constexpr uint64_t kNoEvent = UINT64_MAX;

    virtual ~PciDevice() = default;
    virtual uint32_t readRegister(unsigned bar, uint32_t offset) = 0;
    virtual void writeRegister(unsigned bar, uint32_t offset, uint32_t value) = 0;
    virtual bool interruptLine() const = 0;
    // Time (microseconds) of the device's next own event, or kNoEvent.
    virtual uint64_t nextEventUs() const = 0;
    // Runs every device event due at or before nowUs; register accesses that follow happen at
    // nowUs.
    virtual void advanceTo(uint64_t nowUs) = 0;
};

} // namespace Nolva::StorPort
