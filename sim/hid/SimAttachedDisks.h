#pragma once

#include "SimDiskSetup.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Nolva::Platform {
class SteadyClock;
}

namespace Nolva::Sim {

class SimDiskBus;

// The disks a simulated enclosure shows on a simulated disk bus: each sync makes the bus hold
// exactly the wanted ones (by path), adding and removing only what changed; the destructor
// removes them all. A reattach stands for the enclosure's bridge starting again: every disk
// leaves at once and the wanted ones arrive after a delay, timed on the given clock by a
// thread of its own and at every look (reattaching, paths, sync), so that a test moving the
// clock sees the arrival at once. Thread-safe; the bus may go away first.
class SimAttachedDisks
{
public:
    // The clock (none: the system's) must outlive the object.
    explicit SimAttachedDisks(std::weak_ptr<SimDiskBus> bus,
                              const Platform::SteadyClock *clock = nullptr);
    ~SimAttachedDisks();
    SimAttachedDisks(const SimAttachedDisks &) = delete;
    SimAttachedDisks &operator=(const SimAttachedDisks &) = delete;

    // A disk of a USB enclosure at path, with a USB parent of those ids and the unit serial,
    // the identity texts given (vendor "NOLVA") and 512-byte sectors.
    static SimDiskSetup usbDisk(const std::string &path, uint16_t vendorId, uint16_t productId,
                                const std::string &unitSerial, const std::string &serial,
                                const std::string &model, const std::string &revision,
                                uint64_t sectors);

    // While a reattach runs, only records the wanted disks for its end.
    void sync(const std::vector<SimDiskSetup> &wanted);
    // Removes every attached disk now; the wanted ones (or those of a later sync) arrive
    // `delay` from now, each as a new arrival even at a path it had before. A zero delay
    // attaches them at once. A reattach while one runs starts its wait again.
    void reattach(const std::vector<SimDiskSetup> &wanted, std::chrono::milliseconds delay);
    // Ends a running reattach now; false when none runs.
    bool finishReattach();
    bool reattaching();
    // Removes every disk and ends a running reattach without attaching anything.
    void detach();
    // Paths of the disks on the bus, in the wanted order.
    std::vector<std::string> paths();

private:
    void attachLocked(const std::vector<SimDiskSetup> &wanted);
    void removeAllLocked();
    // Ends a reattach whose time has come; true when it did.
    bool settleLocked();
    void run();

    std::weak_ptr<SimDiskBus> m_bus;
    const Platform::SteadyClock *m_clock;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_attached;
    // Set while a reattach runs: when it ends and what it then attaches.
    std::optional<std::chrono::steady_clock::time_point> m_reattachEnd;
    std::vector<SimDiskSetup> m_pending;
    bool m_stop = false;
    std::thread m_timer; // started by the first delayed reattach
};

} // namespace Nolva::Sim
