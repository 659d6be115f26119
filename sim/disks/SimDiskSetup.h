#pragma once

#include "DiskTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Sim {

// One simulated disk. The path is free-form (a FireWire disk carries "SBP2" in it); the
// geometry, when not given, is made from size and sectorSize as the Windows storage stack
// makes it (255 tracks of 63 sectors per cylinder). READ CAPACITY answers follow the size
// unless scripted (SimDiskBus::scriptCapacity).
struct SimDiskSetup
{
    std::string path;
    std::string parentInstanceId;
    int32_t number = 0;
    Platform::DiskStrings strings;
    int busType = Platform::BusType::Unknown;
    Platform::DiskHotplug hotplug;
    bool mediaPresent = true;
    uint64_t size = 0;
    uint32_t sectorSize = 512;
    std::optional<Platform::DiskGeometry> geometry;
    Platform::DiskLayout layout;
    std::vector<std::string> volumes;
    // False: opens asking for read or write access fail with EACCES (an unprivileged user).
    bool readable = true;
    bool plugged = true;
};

} // namespace Nolva::Sim
