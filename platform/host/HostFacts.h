#pragma once

#include "WmiValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Platform {

// One object of a host-facts class: its properties as (name, value) pairs in the class's
// property order.
struct HostObject
{
    std::vector<std::pair<std::string, WmiValue>> properties;
};

// The facts about this computer that the program asks for by WMI class name. Namespaces and
// class names are matched without regard to case. Every failure gives no objects.
class HostFacts
{
public:
    virtual ~HostFacts() = default;
    // Whether the namespace exists.
    virtual bool hasNamespace(const std::string &nameSpace) const = 0;
    // Every object of the class in the namespace ("ROOT\CIMV2", "ROOT\WMI").
    virtual std::vector<HostObject> instances(const std::string &nameSpace,
                                              const std::string &className) const = 0;
    // The objects of resultClass associated with the object of className whose property
    // keyProperty is keyValue.
    virtual std::vector<HostObject> associators(const std::string &nameSpace,
                                                const std::string &className,
                                                const std::string &keyProperty,
                                                const std::string &keyValue,
                                                const std::string &resultClass) const = 0;
};

// A disk as the host facts describe it.
struct HostDisk
{
    uint64_t index = 0; // the n of "\\.\PHYSICALDRIVE<n>"
    std::string model;
    uint64_t sizeBytes = 0;
};

// The catalogue of this machine, read from /sys and /proc below the given roots:
// - ROOT\CIMV2 Win32_BaseBoard: Manufacturer, Product, Version (sys/class/dmi/id/board_*),
//   one object when any of the three is readable;
// - ROOT\CIMV2 Win32_Processor: Name, one object per distinct "model name" of proc/cpuinfo;
// - ROOT\CIMV2 Win32_PhysicalMemory: no objects;
// - ROOT\CIMV2 Win32_OperatingSystem: SystemDrive "/";
// - ROOT\CIMV2 Win32_DiskDrive: DeviceID "\\.\PHYSICALDRIVE<n>", Index, Model, Size (decimal
//   text) of each disk the disk source lists;
// - ROOT\CIMV2 Win32_Process: Caption, ProcessId (uint32) from proc/<pid>/comm;
// - ROOT\WMI MSSmBios_RawSMBiosTables: InstanceName, SMBiosData (bytes of
//   sys/firmware/dmi/tables/DMI), when that file is readable;
// - associators of Win32_LogicalDisk DeviceID <mount point> ("/" for the system drive) with
//   ResultClass Win32_DiskPartition: one object with DiskIndex (uint32), the diskseq of the
//   disk that holds the file system mounted there (proc/self/mountinfo, then sys/dev/block);
//   none for a file system on no disk (overlay, tmpfs, a network share).
// Files are read with a bound; anything unreadable is left out.
struct HostFactRoots
{
    std::string sys = "/sys";
    std::string proc = "/proc";
    // The disks of Win32_DiskDrive; null reads sys/block/*: index = diskseq, model =
    // device/model (trimmed), size = size x 512.
    std::function<std::vector<HostDisk>()> disks;
};
std::shared_ptr<HostFacts> makeLinuxHostFacts(HostFactRoots roots = {});

// The catalogue that WMI clients ask; makeLinuxHostFacts() when none was installed.
std::shared_ptr<HostFacts> hostFacts();
// Replaces the catalogue for the whole process; null restores the default.
void installHostFacts(std::shared_ptr<HostFacts> facts);

} // namespace Nolva::Platform
