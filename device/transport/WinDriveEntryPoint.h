#pragma once

#include "AbstractDriveEntryPoint.h"
#include "GUID.h"
#include "HandlePtr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nolva {

// One entry of a drive layout: style 0 MBR, 1 GPT, 2 raw; offsets in bytes.
struct PartitionInformationEx
{
    int partitionStyle = 2;
    uint64_t startingOffset = 0;
    uint64_t partitionLength = 0;
    uint32_t partitionNumber = 0;
    uint8_t mbrPartitionType = 0;
    GUID gptPartitionType;
};

// The leading hexadecimal digits of a text as a 16-bit number (the low 16 bits of a longer
// run); 0 for an empty or unreadable text.
uint16_t parseHexUInt16(const std::wstring &text);
// Ids from a parent path: "VID_"/"PID_" of a USB parent, "VEN_"/"DEV_" of a PCI parent, or the
// four characters three after the second "#" of a FireWire disk path.
uint16_t vendorIdFromParentPath(const std::wstring &parentPath);
uint16_t productIdFromParentPath(const std::wstring &parentPath);

// One disk, reached by its device path and found again by its parent path. Every query opens
// the disk afresh (read and write, then read, then query only, with the share flag), asks
// once or twice and closes it, so the drive holds nothing between calls and several threads
// may query it at once. A failed query gives its empty value: false, 0, an empty text or
// list, INT_MAX for the device number, no value for the partitions. The label is a plain
// field owned by one thread.
class WinDriveEntryPoint : public AbstractDriveEntryPoint
{
public:
    WinDriveEntryPoint(std::wstring devicePath, std::wstring parentPath, int accessMode,
                       int shareFlag);

    // The device number can be read.
    bool isAvailable() const override;
    virtual bool hasVolumes() const;
    virtual std::wstring serialNumber() const;
    virtual uint16_t vendorId() const;
    virtual uint16_t productId() const;
    virtual std::wstring vendorString() const;
    virtual std::wstring productString() const;
    // The path of the first present disk whose parent path equals this drive's, ignoring
    // case; empty when none does or this drive has no parent path.
    virtual std::wstring currentDevicePath() const;
    virtual bool isHotplug() const;
    virtual int32_t busType() const;
    // The root paths of the disk's mounted volumes.
    virtual std::vector<std::wstring> volumes() const;
    // The geometry's size (also 0); else (last LBA + 1) × block length from READ CAPACITY.
    virtual uint64_t diskSize() const;
    // Cylinders × tracks × sectors when all three are non-zero; else last LBA + 1.
    virtual uint64_t sectorCount() const;
    virtual uint32_t sectorSize() const;
    virtual std::wstring productRevision() const;
    // The number of layout entries; -1 when the layout cannot be read.
    virtual int32_t partitionCount() const;
    virtual bool isMediaPresent() const;
    // Unmounts the volumes in order, never forced; false at the first that stays mounted
    // (the rest stay too) or when the disk does not open. True for a disk without volumes.
    virtual bool dismountVolumes();
    virtual std::wstring label() const;
    virtual void setLabel(const std::wstring &label);

    const std::wstring &devicePath() const { return m_devicePath; }
    const std::wstring &parentPath() const { return m_parentPath; }
    int accessMode() const { return m_accessMode; }
    int shareFlag() const { return m_shareFlag; }

    HandlePtr open() const;
    // No value when the layout cannot be read: an unreadable disk is not an empty one.
    std::optional<std::vector<PartitionInformationEx>> partitions() const;
    int32_t deviceNumber() const;
    // Makes the system read the partition table again.
    bool updateProperties();

private:
    std::wstring m_label;
    int m_accessMode;
    int m_shareFlag;
    std::wstring m_devicePath;
    std::wstring m_parentPath;
};

} // namespace Nolva
