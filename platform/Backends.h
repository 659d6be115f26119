#pragma once

#include "DeviceMonitor.h"
#include "DeviceOpener.h"
#include "DiskBus.h"
#include "HidBus.h"

#include <memory>
#include <string>

namespace Nolva::Platform {

// The back ends that the device layer reaches the system through. The program's start-up
// installs the selected set once (BackendSelection.h); tests install their own.
struct Backends
{
    std::shared_ptr<HidBus> hidBus;
    std::shared_ptr<DeviceOpener> deviceOpener;
    std::shared_ptr<DeviceMonitor> deviceMonitor;
    std::shared_ptr<DiskBus> diskBus;
    // Folder of the named-lock files, ending with "/"; empty means privateFolder() + "locks/".
    std::string lockFolder;
    // Folder of the local sockets, ending with "/"; empty means privateFolder().
    std::string socketFolder;
    // Absolute path of the disk-partitioning tool that formats new disks; empty: none.
    std::string diskPartPath;
};

void installBackends(Backends backends);
// A copy of the installed set; members are empty when nothing was installed.
Backends installedBackends();

} // namespace Nolva::Platform
