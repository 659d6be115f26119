/*
 * Keeps a changing set of simulated disks on a bus it does not own, and can take them off and
 * bring them back after a delay. sync() applies a wanted list at once, while reattach() removes
 * the disks and parks the list until a deadline. Whoever notices the passed deadline first
 * attaches the list: the timer thread, or a caller of sync(), reattaching() or paths(). Methods
 * ending in Locked expect m_mutex to be held.
 */
#include "SimAttachedDisks.h"

#include "SimDiskBus.h"
#include "SteadyClock.h"
#include "ThreadName.h"

#include <algorithm>

namespace Nolva::Sim {

SimAttachedDisks::SimAttachedDisks(std::weak_ptr<SimDiskBus> bus,
                                   const Platform::SteadyClock *clock)
    : m_bus(std::move(bus))
    , m_clock(clock ? clock : &Platform::SteadyClock::system())
{}

SimAttachedDisks::~SimAttachedDisks()
{
    {
        // Set under the mutex so that run() cannot miss it between testing m_stop and going to
        // sleep. The lock is released before the join, because run() needs it to finish.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_timer.joinable())
        m_timer.join();
    detach();
}

SimDiskSetup SimAttachedDisks::usbDisk(const std::string &path, uint16_t vendorId,
                                       uint16_t productId, const std::string &unitSerial,
                                       const std::string &serial, const std::string &model,
                                       const std::string &revision, uint64_t sectors)
{
    SimDiskSetup made;
    made.path = path;
    made.parentInstanceId = SimDiskBus::usbInstanceId(vendorId, productId, unitSerial);
    made.number = -1;
    made.strings = {"NOLVA", model, revision, serial};
    made.busType = Platform::BusType::Usb;
    made.hotplug.deviceHotplug = true;
    // Sectors of 512 bytes, the default sectorSize of a setup: 2048 sectors make 1048576 bytes.
    made.size = sectors * 512;
    return made;
}

void SimAttachedDisks::sync(const std::vector<SimDiskSetup> &wanted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settleLocked();
    // While the disks are away, a new list only replaces the one that will arrive.
    if (m_reattachEnd) {
        m_pending = wanted;
        return;
    }
    attachLocked(wanted);
}

void SimAttachedDisks::attachLocked(const std::vector<SimDiskSetup> &wanted)
{
    const auto bus = m_bus.lock();
    if (!bus)
        return;
    const auto isWanted = [&wanted](const std::string &path) {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&path](const SimDiskSetup &disk) { return disk.path == path; });
    };
    // Disks are matched by path alone. One that stays wanted is left on the bus as it is, even if
    // its other fields changed.
    std::vector<std::string> kept;
    for (const std::string &path : m_attached) {
        if (isWanted(path))
            kept.push_back(path);
        else
            bus->removeDisk(path);
    }
    m_attached.clear();
    for (const SimDiskSetup &disk : wanted) {
        const bool there = std::find(kept.begin(), kept.end(), disk.path) != kept.end();
        // A disk the bus refuses is not recorded, so a later removal does not touch a disk that
        // somebody else put there.
        if (there || bus->addDisk(disk))
            m_attached.push_back(disk.path);
    }
}

void SimAttachedDisks::removeAllLocked()
{
    if (const auto bus = m_bus.lock())
        for (const std::string &path : m_attached)
            bus->removeDisk(path);
    m_attached.clear();
}

void SimAttachedDisks::reattach(const std::vector<SimDiskSetup> &wanted,
                                std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    removeAllLocked();
    // Without a bus nothing is shown, so nothing waits to arrive.
    if (delay <= std::chrono::milliseconds::zero() || m_bus.expired()) {
        m_reattachEnd.reset();
        m_pending.clear();
        attachLocked(wanted);
        return;
    }
    m_pending = wanted;
    m_reattachEnd = m_clock->now() + delay;
    // The thread starts with the first delayed reattach and then serves later ones.
    if (!m_timer.joinable()) {
        m_timer = std::thread([this] { run(); });
        Platform::setThreadName(m_timer, "sim-disk-timer");
    }
    // Wakes a timer that may be waiting for nothing or for an earlier deadline.
    m_wake.notify_all();
}

bool SimAttachedDisks::finishReattach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_reattachEnd)
        return false;
    m_reattachEnd.reset();
    attachLocked(m_pending);
    m_pending.clear();
    return true;
}

bool SimAttachedDisks::reattaching()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settleLocked();
    return m_reattachEnd.has_value();
}

bool SimAttachedDisks::settleLocked()
{
    if (!m_reattachEnd || m_clock->now() < *m_reattachEnd)
        return false;
    m_reattachEnd.reset();
    attachLocked(m_pending);
    m_pending.clear();
    return true;
}

void SimAttachedDisks::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        // Each wakeup starts over from the current deadline, as it may have been moved or cleared
        // meanwhile.
        if (!m_reattachEnd)
            m_wake.wait(lock);
        else if (!settleLocked())
            m_clock->waitUntil(m_wake, lock, *m_reattachEnd);
    }
}

void SimAttachedDisks::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cancels a waiting reattach first, so the timer cannot bring the disks back.
    m_reattachEnd.reset();
    m_pending.clear();
    removeAllLocked();
}

std::vector<std::string> SimAttachedDisks::paths()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settleLocked();
    return m_attached;
}

} // namespace Nolva::Sim
