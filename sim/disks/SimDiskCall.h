#pragma once

#include <cstdint>
#include <string>

namespace Nolva::Sim {

// One entry of the disk bus's call log: the disk's path (empty for Enumerate), the handle
// (1, 2, ... in order of opening; 0 for Enumerate and a refused open) and the errno answered.
struct SimDiskCall
{
    enum class Kind {
        Enumerate,
        Open,
        Number,
        Strings,
        BusType,
        Hotplug,
        MediaPresent,
        Geometry,
        ReadCapacity10,
        ReadCapacity16,
        Layout,
        Reread,
        Volumes,
        Dismount
    };

    Kind kind = Kind::Enumerate;
    std::string path;
    uint64_t handle = 0;
    int error = 0;
};

} // namespace Nolva::Sim
