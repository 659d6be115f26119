#pragma once

#include <string>
#include <vector>

namespace Nolva::Platform {

// One line of /proc/self/mountinfo: the device numbers of the mounted file system, the root of
// the mount within it and the mount point, octal escapes ("\040") decoded.
struct MountEntry
{
    unsigned major = 0;
    unsigned minor = 0;
    std::string root;
    std::string mountPoint;
};

// Lines that do not parse are left out.
std::vector<MountEntry> parseMountInfo(const std::string &text);

} // namespace Nolva::Platform
