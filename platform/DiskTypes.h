#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nolva::Platform {

// One disk as a disk bus lists it. parentInstanceId names the nearest USB device
// ("USB\VID_1A2B&PID_3C4D\<serial>") or PCI device ("PCI\VEN_…&DEV_…&SUBSYS_…&REV_…\<slot>")
// above the disk; empty for a disk without one (a virtual disk).
struct DiskRecord
{
    std::string path;
    std::string parentInstanceId;
};

// Identity texts as the device reports them, untrimmed; empty when it reports none.
struct DiskStrings
{
    std::string vendor;
    std::string product;
    std::string revision;
    std::string serial;
};

struct DiskHotplug
{
    bool mediaRemovable = false;
    bool mediaHotplug = false;
    bool deviceHotplug = false;
};

// Cylinders, tracks per cylinder and sectors per track as the Windows storage stack reports
// them (255 × 63 per cylinder); diskSize is the size in bytes.
struct DiskGeometry
{
    uint64_t cylinders = 0;
    uint32_t tracksPerCylinder = 0;
    uint32_t sectorsPerTrack = 0;
    uint32_t bytesPerSector = 0;
    uint64_t diskSize = 0;
};

// A READ CAPACITY answer. READ CAPACITY(10) carries a 32-bit last LBA, 0xFFFFFFFF when the
// disk holds more blocks than that; READ CAPACITY(16) a 64-bit one.
struct DiskCapacity
{
    uint64_t lastLba = 0;
    uint32_t blockLength = 0;
};

// Partition-table styles with the values of the Windows storage stack.
enum class PartitionStyle : int { Mbr = 0, Gpt = 1, Raw = 2 };

// One partition: number as the table gives it, offsets in bytes, the MBR type byte (0 on a GPT
// disk) and the GPT type GUID as text ("0fc63daf-8483-4772-8e79-3d69d8477de4"; empty on MBR).
struct PartitionEntry
{
    uint32_t number = 0;
    uint64_t start = 0;
    uint64_t length = 0;
    uint8_t mbrType = 0;
    std::string gptType;
};

// Raw: no partition table (an empty disk, or a file system on the whole disk).
struct DiskLayout
{
    PartitionStyle style = PartitionStyle::Raw;
    std::vector<PartitionEntry> entries;
};

// Storage bus types with the values of the Windows storage stack (STORAGE_BUS_TYPE).
namespace BusType {
constexpr int Unknown = 0;
constexpr int Scsi = 1;
constexpr int Ata = 3;
constexpr int Ieee1394 = 4;
constexpr int Usb = 7;
constexpr int Sata = 11;
constexpr int Mmc = 13;
constexpr int Virtual = 14;
constexpr int FileBackedVirtual = 15;
constexpr int Nvme = 17;
} // namespace BusType

} // namespace Nolva::Platform
