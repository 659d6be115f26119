#include "SimArrayDisks.h"

#include "SimController.h"
#include "SimDiskBus.h"

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace Nolva::Sim {

namespace {

using ObserverHook = void (*)(const SimController::ArrayObserver *);

constexpr char kControllerLibrary[] = "libzr_api.so";

// The simulated controller's observer entry: from the controller library loaded already (a
// program linking it, the bridge's dependency), else, when libraryPath is given, from the one
// loaded from there. Null when there is none, or when the loaded library is another controller
// library, without the entry. The library stays loaded: it holds the observer.
ObserverHook observerHook(const std::string &libraryPath)
{
    void *library = ::dlopen(kControllerLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (!library && !libraryPath.empty())
        library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    return reinterpret_cast<ObserverHook>(::dlsym(library, kArrayObserverHook));
}

// The disks the link added, by adapter serial and array id; guarded by its mutex.
struct Link
{
    std::mutex mutex;
    std::map<std::pair<std::string, uint16_t>, std::string> paths;
};

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string parentOf(SimDiskBus &disks, const SimController::ArrayChange &array)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "PCI\\VEN_%04X&DEV_%04X&", array.vendorId, array.deviceId);
    for (const auto &record : disks.enumerate())
        if (record.parentInstanceId.compare(0, std::string(prefix).size(), prefix) == 0)
            return record.parentInstanceId;
    char slot[16];
    std::snprintf(slot, sizeof slot, "0000:%02X:00.0", 5u + array.adapterId);
    return SimDiskBus::pciInstanceId(array.vendorId, array.deviceId,
                                     (static_cast<uint32_t>(array.subDevice) << 16) |
                                             array.subVendorId,
                                     array.revision, slot);
}

void onArrayChange(const std::shared_ptr<SimDiskBus> &disks, const std::shared_ptr<Link> &link,
                   const SimController::ArrayChange &array)
{
    if (!disks)
        return;
    const auto key = std::make_pair(array.adapterSerial, array.arrayId);
    std::lock_guard<std::mutex> lock(link->mutex);
    if (!array.created) {
        const auto found = link->paths.find(key);
        if (found != link->paths.end()) {
            disks->removeDisk(found->second);
            link->paths.erase(found);
        }
        return;
    }
    const std::string serial = array.adapterSerial + "-" + std::to_string(array.arrayId);
    SimDiskSetup setup;
    setup.path = "/sim/disks/array-" + serial;
    setup.parentInstanceId = parentOf(*disks, array);
    setup.number = -1;
    setup.strings.vendor = "NOLVA   ";
    setup.strings.product = padded(array.name, 16);
    const auto &version = array.firmwareVersion;
    setup.strings.revision = std::to_string(version[0] % 10) + std::to_string(version[1] % 10) +
                             std::to_string(version[2] % 10) + std::to_string(version[3] % 10);
    setup.strings.serial = serial;
    setup.busType = Platform::BusType::Scsi;
    setup.hotplug.mediaRemovable = true;
    setup.hotplug.deviceHotplug = true;
    setup.size = array.capacityKiB * 1024;
    // A disk of an earlier array with this id that the link did not see leave goes first.
    disks->removeDisk(setup.path);
    if (disks->addDisk(setup))
        link->paths[key] = setup.path;
}

} // namespace

bool linkControllerArraysToDisks(std::shared_ptr<SimDiskBus> disks,
                                 const std::string &controllerLibrary)
{
    if (!disks) {
        if (const ObserverHook hook = observerHook({}))
            hook(nullptr);
        return true;
    }
    const ObserverHook hook = observerHook(controllerLibrary);
    if (!hook)
        return false;
    // The link does not keep the bus alive: once its owners let it go, arrays change nothing.
    std::weak_ptr<SimDiskBus> bus = disks;
    auto link = std::make_shared<Link>();
    const SimController::ArrayObserver observer = [bus,
                                                   link](const SimController::ArrayChange &array) {
        onArrayChange(bus.lock(), link, array);
    };
    hook(&observer);
    return true;
}

} // namespace Nolva::Sim
