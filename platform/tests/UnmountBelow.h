#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <vector>

// Detaches every mount whose mount point lies below `folder` (this process's view), deepest
// first; for tests that mount real volumes in a folder of their own.
inline void unmountBelow(const std::string &folder)
{
    std::vector<std::string> mounts;
    std::ifstream info("/proc/self/mountinfo");
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string id, parent, numbers, root, point;
        if (fields >> id >> parent >> numbers >> root >> point &&
            point.compare(0, folder.size(), folder) == 0)
            mounts.push_back(point);
    }
    std::sort(mounts.rbegin(), mounts.rend());
    for (const std::string &point : mounts)
        umount2(point.c_str(), MNT_DETACH);
}
