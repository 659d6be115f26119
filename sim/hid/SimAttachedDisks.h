#pragma once

#include "SimDiskSetup.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Nolva::Sim {

class SimDiskBus;

// The disks a simulated enclosure shows on a simulated disk bus: each sync makes the bus hold
// exactly the wanted ones (by path), adding and removing only what changed; the destructor
// removes them all. Thread-safe; the bus may go away first.
class SimAttachedDisks
{
public:
    explicit SimAttachedDisks(std::weak_ptr<SimDiskBus> bus);
    ~SimAttachedDisks();
    SimAttachedDisks(const SimAttachedDisks &) = delete;
    SimAttachedDisks &operator=(const SimAttachedDisks &) = delete;

    // A disk of a USB enclosure at path, with a USB parent of those ids and the unit serial,
    // the identity texts given (vendor "NOLVA") and 512-byte sectors.
    static SimDiskSetup usbDisk(const std::string &path, uint16_t vendorId, uint16_t productId,
                                const std::string &unitSerial, const std::string &serial,
                                const std::string &model, const std::string &revision,
                                uint64_t sectors);

    void sync(const std::vector<SimDiskSetup> &wanted);
    void detach();
    // Paths of the disks on the bus, in the wanted order.
    std::vector<std::string> paths() const;

private:
    std::weak_ptr<SimDiskBus> m_bus;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_attached;
};

} // namespace Nolva::Sim
