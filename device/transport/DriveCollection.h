#pragma once

#include "AbstractDriveEntryPoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Nolva {

class WinDriveEntryPoint;

using DriveList = std::vector<std::shared_ptr<AbstractDriveEntryPoint>>;

// The order of drives: nine fields compared in this order, texts by wide code unit.
struct DriveKey
{
    std::wstring devicePath;
    std::wstring parentPath;
    int32_t deviceNumber = 0;
    std::wstring serialNumber;
    uint16_t productId = 0;
    uint16_t vendorId = 0;
    std::wstring productString;
    std::wstring vendorString;
    int32_t busType = 0;

    auto tied() const
    {
        return std::tie(devicePath, parentPath, deviceNumber, serialNumber, productId, vendorId,
                        productString, vendorString, busType);
    }
    bool operator<(const DriveKey &other) const { return tied() < other.tied(); }
    bool operator==(const DriveKey &other) const { return tied() == other.tied(); }
};

// Reads the key through the drive's queries; a drive that is no WinDriveEntryPoint has the
// empty key.
DriveKey driveKeyOf(const AbstractDriveEntryPoint &drive);

// Every available USB and PCI disk whose parent carries the ids (0 matches any), and the
// FireWire disks paired with the USB paths, sorted in the drive order without duplicates.
// Blocks the calling thread for the whole walk.
DriveList collectDrives(uint16_t vendorId, uint16_t productId, int accessMode, int shareFlag);
void appendUSBDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                     int shareFlag);
void appendFireWireDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                          int shareFlag);
void appendPCIDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                     int shareFlag);

// Drops empty entries, sorts stably and keeps the first of each run of equal drives. Each
// drive's key is read once, so a disk that changes meanwhile cannot upset the order.
void sortUniqueDrives(DriveList &list);

// Single comparisons, each reading both keys.
bool driveLess(const std::shared_ptr<AbstractDriveEntryPoint> &a,
               const std::shared_ptr<AbstractDriveEntryPoint> &b);
bool driveEqual(const std::shared_ptr<AbstractDriveEntryPoint> &a,
                const std::shared_ptr<AbstractDriveEntryPoint> &b);

// The drives of the longer list (b when both are as long) that the other lacks, in the drive
// order; both lists brought into order first, each key read once.
DriveList driveListDifference(const DriveList &a, const DriveList &b);

} // namespace Nolva
