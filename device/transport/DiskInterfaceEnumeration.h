#pragma once

#include "GUID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nolva {

// A disk's path and the interface-style path of its parent device, the latter in upper case.
struct DiskPathPair
{
    std::wstring diskPath;
    std::wstring parentPath;
};

// Four upper-case hexadecimal digits; empty for 0, which stands for any id.
std::wstring idHexText(uint16_t id);

// "\\?\", the instance id with every backslash turned into "#", "#" and the class text;
// empty for an empty instance id.
std::wstring deviceInstancePath(const std::wstring &instanceId, const GUID &classGuid);

// The present disks of the installed disk bus whose parent matches the ids (0 matches any; a
// disk without a parent matches only when both are 0), in the bus's order. Each call walks
// the bus once; safe from any thread.
std::vector<DiskPathPair> enumerateUSBDiskPairs(uint16_t vendorId, uint16_t productId);
std::vector<std::wstring> enumerateUSBDiskPaths(uint16_t vendorId, uint16_t productId);
std::vector<DiskPathPair> enumeratePCIDiskPairs(uint16_t vendorId, uint16_t deviceId);
// Disks whose own path holds "SBP2", the vendor text and "PID_" with the product text; the
// paths in upper case.
std::vector<std::wstring> enumerateFireWireDiskPaths(uint16_t vendorId, uint16_t productId);

// One-letter texts for the bits 0-25 of a logical-drive mask, alphabetical, with a leading
// "A" moved to the end when other letters follow.
std::vector<std::wstring> driveLettersOfMask(uint32_t mask);
// Drive letters do not exist here: the mask is 0 and the list empty.
std::vector<std::wstring> logicalDriveLetters();
// The volume roots (mount points) of the present disk with this number; empty when no disk
// has it or it has no usable volume.
std::vector<std::wstring> driveLettersOfDisk(int32_t diskNumber);

// ASCII letters in upper case, other characters unchanged.
std::wstring asciiUpper(std::wstring text);

} // namespace Nolva
