#include "SimAttachedDisks.h"

#include "SimDiskBus.h"

#include <algorithm>

namespace Nolva::Sim {

SimAttachedDisks::SimAttachedDisks(std::weak_ptr<SimDiskBus> bus)
    : m_bus(std::move(bus))
{}

SimAttachedDisks::~SimAttachedDisks()
{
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
    made.size = sectors * 512;
    return made;
}

void SimAttachedDisks::sync(const std::vector<SimDiskSetup> &wanted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto bus = m_bus.lock();
    if (!bus)
        return;
    const auto isWanted = [&wanted](const std::string &path) {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&path](const SimDiskSetup &disk) { return disk.path == path; });
    };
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
        if (there || bus->addDisk(disk))
            m_attached.push_back(disk.path);
    }
}

void SimAttachedDisks::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const auto bus = m_bus.lock())
        for (const std::string &path : m_attached)
            bus->removeDisk(path);
    m_attached.clear();
}

std::vector<std::string> SimAttachedDisks::paths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_attached;
}

} // namespace Nolva::Sim
