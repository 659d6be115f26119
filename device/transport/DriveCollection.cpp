/*
 * Builds drive lists from the disk enumeration and brings them into one order. Drives are compared
 * through a DriveKey, which is read by querying the drive, so the list functions first pair each
 * drive with its key and then work on those pairs alone. Collecting appends the USB, FireWire and
 * PCI drives in turn and sorts once at the end; the difference sorts both inputs the same way
 * before walking them side by side.
 */
#include "DriveCollection.h"

#include "DiskInterfaceEnumeration.h"
#include "WinDriveEntryPoint.h"

#include <algorithm>
#include <utility>

namespace Nolva {

namespace {

using KeyedDrive = std::pair<DriveKey, std::shared_ptr<AbstractDriveEntryPoint>>;

std::vector<KeyedDrive> sortUniqueKeyed(const DriveList &list)
{
    std::vector<KeyedDrive> keyed;
    keyed.reserve(list.size());
    for (const auto &drive : list)
        if (drive)
            keyed.emplace_back(driveKeyOf(*drive), drive);
    // Sorting must precede unique, which only drops neighbours. Stability makes the entry that
    // came first in the list the one that survives among equals.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedDrive &a, const KeyedDrive &b) { return a.first < b.first; });
    keyed.erase(std::unique(keyed.begin(), keyed.end(),
                            [](const KeyedDrive &a, const KeyedDrive &b) {
                                return a.first == b.first;
                            }),
                keyed.end());
    return keyed;
}

void appendMatching(DriveList &list, const std::vector<DiskPathPair> &pairs, uint16_t vendorId,
                    uint16_t productId, int accessMode, int shareFlag)
{
    for (const DiskPathPair &pair : pairs) {
        auto drive = std::make_shared<WinDriveEntryPoint>(pair.diskPath, pair.parentPath,
                                                          accessMode, shareFlag);
        // The path text has already matched the ids; here the drive's own answers must agree as
        // well. An id of 0 skips its test.
        if (drive->isAvailable() && (vendorId == 0 || vendorId == drive->vendorId()) &&
            (productId == 0 || productId == drive->productId()))
            list.push_back(std::move(drive));
    }
}

} // namespace

DriveKey driveKeyOf(const AbstractDriveEntryPoint &entry)
{
    DriveKey key;
    const auto *drive = dynamic_cast<const WinDriveEntryPoint *>(&entry);
    // Drives of another type all share the empty key, so a sorted list keeps just one of them.
    if (!drive)
        return key;
    key.devicePath = drive->devicePath();
    key.parentPath = drive->parentPath();
    key.deviceNumber = drive->deviceNumber();
    key.serialNumber = drive->serialNumber();
    key.productId = drive->productId();
    key.vendorId = drive->vendorId();
    key.productString = drive->productString();
    key.vendorString = drive->vendorString();
    key.busType = drive->busType();
    return key;
}

DriveList collectDrives(uint16_t vendorId, uint16_t productId, int accessMode, int shareFlag)
{
    DriveList list;
    list.reserve(1);
    // On equal keys the earlier append wins, so a USB entry is kept before a FireWire or PCI one.
    appendUSBDrives(list, vendorId, productId, accessMode, shareFlag);
    appendFireWireDrives(list, vendorId, productId, accessMode, shareFlag);
    appendPCIDrives(list, vendorId, productId, accessMode, shareFlag);
    sortUniqueDrives(list);
    return list;
}

void appendUSBDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                     int shareFlag)
{
    appendMatching(list, enumerateUSBDiskPairs(vendorId, productId), vendorId, productId,
                   accessMode, shareFlag);
}

void appendFireWireDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                          int shareFlag)
{
    const std::vector<std::wstring> fireWire = enumerateFireWireDiskPaths(vendorId, productId);
    const std::vector<std::wstring> usb = enumerateUSBDiskPaths(vendorId, productId);
    // The lists are paired by position, the USB path as the device and the FireWire path as its
    // parent. Unequal counts, such as 2 against 3, therefore add nothing. Unlike appendMatching,
    // this makes no availability or id test on the drives.
    if (fireWire.empty() || fireWire.size() != usb.size())
        return;
    for (size_t i = 0; i < usb.size(); ++i)
        list.push_back(
                std::make_shared<WinDriveEntryPoint>(usb[i], fireWire[i], accessMode, shareFlag));
}

void appendPCIDrives(DriveList &list, uint16_t vendorId, uint16_t productId, int accessMode,
                     int shareFlag)
{
    appendMatching(list, enumeratePCIDiskPairs(vendorId, productId), vendorId, productId,
                   accessMode, shareFlag);
}

void sortUniqueDrives(DriveList &list)
{
    DriveList sorted;
    for (KeyedDrive &drive : sortUniqueKeyed(list))
        sorted.push_back(std::move(drive.second));
    list = std::move(sorted);
}

bool driveLess(const std::shared_ptr<AbstractDriveEntryPoint> &a,
               const std::shared_ptr<AbstractDriveEntryPoint> &b)
{
    // A null pointer compares as the empty key, so two nulls are equal.
    const DriveKey empty;
    return (a ? driveKeyOf(*a) : empty) < (b ? driveKeyOf(*b) : empty);
}

bool driveEqual(const std::shared_ptr<AbstractDriveEntryPoint> &a,
                const std::shared_ptr<AbstractDriveEntryPoint> &b)
{
    const DriveKey empty;
    return (a ? driveKeyOf(*a) : empty) == (b ? driveKeyOf(*b) : empty);
}

DriveList driveListDifference(const DriveList &a, const DriveList &b)
{
    if (a.empty() && b.empty())
        return {};
    const std::vector<KeyedDrive> first = sortUniqueKeyed(a);
    const std::vector<KeyedDrive> second = sortUniqueKeyed(b);
    // Sizes are compared after empty entries and duplicates are gone. The result is one-sided: {1,
    // 2} against {3} gives {1, 2}, and 3 is not reported.
    const bool bShorter = second.size() < first.size();
    const auto &from = bShorter ? first : second;
    const auto &without = bShorter ? second : first;
    DriveList difference;
    auto other = without.begin();
    // Both sequences are sorted and free of duplicates, so other only moves forward. With from {1,
    // 3, 5} and without {3}, 1 is below 3 and is kept, 3 is equal and skipped, and 5 is kept
    // because other has reached the end.
    for (const KeyedDrive &drive : from) {
        while (other != without.end() && other->first < drive.first)
            ++other;
        if (other == without.end() || drive.first < other->first)
            difference.push_back(drive.second);
    }
    return difference;
}

} // namespace Nolva
