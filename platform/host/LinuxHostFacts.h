/*
 * Serves the host-facts queries on Linux: instances() and associators() choose a private reader by
 * class name, and the readers build their objects anew on each call.
 */
#pragma once

#include "HostFacts.h"

namespace Nolva::Platform {

// The catalogue of HostFacts.h read from /sys and /proc below the roots.
class LinuxHostFacts : public HostFacts
{
public:
    explicit LinuxHostFacts(HostFactRoots roots);

    bool hasNamespace(const std::string &nameSpace) const override;
    std::vector<HostObject> instances(const std::string &nameSpace,
                                      const std::string &className) const override;
    std::vector<HostObject> associators(const std::string &nameSpace, const std::string &className,
                                        const std::string &keyProperty, const std::string &keyValue,
                                        const std::string &resultClass) const override;

private:
    std::vector<HostObject> baseBoards() const;
    std::vector<HostObject> processors() const;
    std::vector<HostObject> diskDrives() const;
    std::vector<HostObject> processes() const;
    std::vector<HostObject> rawSmbiosTables() const;
    std::vector<HostObject> partitionsOfMount(const std::string &mountPoint) const;
    std::vector<HostDisk> sysfsDisks() const;

    // Not changed after construction. Queries take no lock, so a disks function must bear calls
    // from several threads at once when the object is shared.
    HostFactRoots m_roots;
};

} // namespace Nolva::Platform
