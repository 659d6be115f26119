/*
 * Answers questions about one disk, identified by its device path and its parent's path. Device
 * queries open the disk anew on each call and cache nothing, so two calls can differ if the disk
 * changes in between. The vendor and product ids are parsed from the parent path without opening
 * the device, and the label is held in memory only. A failed query is reported through its return
 * value, such as INT_MAX, 0, -1, false, an empty string or no value.
 */
#include "WinDriveEntryPoint.h"

#include "Backends.h"
#include "DeviceOpen.h"
#include "DiskDevice.h"
#include "DiskInterfaceEnumeration.h"
#include "WideText.h"

#include <climits>
#include <cwchar>

namespace Nolva {

namespace {

constexpr uint64_t kLastLba10 = 0xFFFFFFFFu;

int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    // Not 0, which is a valid digit; parseHexUInt16 stops on the negative value.
    return -1;
}

// The text after marker up to the next stop character (or the end); no value without marker.
std::optional<std::wstring> field(const std::wstring &path, const wchar_t *marker, wchar_t stop)
{
    const size_t at = path.find(marker);
    if (at == std::wstring::npos)
        return std::nullopt;
    const size_t start = at + std::wcslen(marker);
    const size_t end = path.find(stop, start);
    return path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

// The four characters three after the second "#" (a FireWire disk path); empty without it.
std::wstring fireWireIdText(const std::wstring &path)
{
    const size_t first = path.find(L'#');
    const size_t second = first == std::wstring::npos ? first : path.find(L'#', first + 1);
    // Keeps the start inside the path; if fewer than four characters follow it, substr returns
    // just those.
    if (second == std::wstring::npos || second + 3 >= path.size())
        return {};
    return path.substr(second + 3, 4);
}

// An open disk: the handle keeps the device alive while the query runs.
struct OpenDisk
{
    HandlePtr handle;
    Platform::DiskDevice *disk = nullptr;

    explicit operator bool() const { return disk != nullptr; }
    Platform::DiskDevice *operator->() const { return disk; }
};

OpenDisk openDisk(const WinDriveEntryPoint &drive)
{
    OpenDisk open{drive.open()};
    // The cast gives null when the device behind the handle is not a disk, so callers need only
    // test the OpenDisk before using it.
    open.disk = dynamic_cast<Platform::DiskDevice *>(open.handle.get().get());
    return open;
}

// Fetches all the identity strings in one query; each string getter calls this and picks its own
// field.
std::optional<Platform::DiskStrings> identity(const WinDriveEntryPoint &drive)
{
    const OpenDisk disk = openDisk(drive);
    Platform::DiskStrings strings;
    if (!disk || disk->strings(strings) != 0)
        return std::nullopt;
    return strings;
}

// Takes an already open disk so that a caller can try the geometry and then the capacity on the
// same handle.
std::optional<Platform::DiskGeometry> geometryOf(const OpenDisk &disk)
{
    Platform::DiskGeometry geometry;
    if (!disk || disk->geometry(geometry) != 0)
        return std::nullopt;
    return geometry;
}

// READ CAPACITY(10); READ CAPACITY(16) when the 32-bit answer saturates. No value when the
// disk does not answer or answers nothing usable.
std::optional<Platform::DiskCapacity> capacityOf(const OpenDisk &disk)
{
    Platform::DiskCapacity capacity;
    if (!disk || disk->readCapacity10(capacity) != 0)
        return std::nullopt;
    // The second query overwrites the saturated answer in the same structure.
    if (capacity.lastLba >= kLastLba10 && disk->readCapacity16(capacity) != 0)
        return std::nullopt;
    // Callers compute lastLba + 1 as the block count, which would wrap to 0 for this value.
    if (capacity.lastLba == UINT64_MAX)
        return std::nullopt;
    return capacity;
}

std::wstring wide(const std::string &text)
{
    return utf8ToWide(text);
}

} // namespace

// Reads hex digits up to the first other character; text without a leading digit gives 0. Only the
// low 16 bits are kept, so "12345" gives 0x2345.
uint16_t parseHexUInt16(const std::wstring &text)
{
    uint16_t value = 0;
    for (const wchar_t c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = static_cast<uint16_t>(value * 16 + digit);
    }
    return value;
}

// Tries the USB marker, then the PCI one, then the FireWire position. A path containing
// "VID_0781&PID_5581#" gives 0x0781. The markers are matched case-sensitively, and the first one
// found decides, even if the text after it parses to 0.
uint16_t vendorIdFromParentPath(const std::wstring &parentPath)
{
    if (auto text = field(parentPath, L"VID_", L'&'))
        return parseHexUInt16(*text);
    if (auto text = field(parentPath, L"VEN_", L'&'))
        return parseHexUInt16(*text);
    return parseHexUInt16(fireWireIdText(parentPath));
}

// The field runs to "#", but parsing ends sooner at any character that is not a hex digit:
// "DEV_A808&SUBSYS_" gives 0xA808. Without either marker the result is the same FireWire number
// that vendorIdFromParentPath returns.
uint16_t productIdFromParentPath(const std::wstring &parentPath)
{
    if (auto text = field(parentPath, L"PID_", L'#'))
        return parseHexUInt16(*text);
    if (auto text = field(parentPath, L"DEV_", L'#'))
        return parseHexUInt16(*text);
    return parseHexUInt16(fireWireIdText(parentPath));
}

WinDriveEntryPoint::WinDriveEntryPoint(std::wstring devicePath, std::wstring parentPath,
                                       int accessMode, int shareFlag)
    : m_accessMode(accessMode)
    , m_shareFlag(shareFlag)
    , m_devicePath(std::move(devicePath))
    , m_parentPath(std::move(parentPath))
{}

HandlePtr WinDriveEntryPoint::open() const
{
    return openHandleWithFallback(m_devicePath, m_shareFlag, FileFlagOverlapped);
}

bool WinDriveEntryPoint::isAvailable() const
{
    return deviceNumber() != INT_MAX;
}

// INT_MAX stands for "no number"; isAvailable and volumes both test for it.
int32_t WinDriveEntryPoint::deviceNumber() const
{
    const OpenDisk disk = openDisk(*this);
    int32_t number = INT_MAX;
    if (!disk || disk->number(number) != 0)
        return INT_MAX;
    return number;
}

std::wstring WinDriveEntryPoint::serialNumber() const
{
    const auto strings = identity(*this);
    return strings ? wide(strings->serial) : std::wstring();
}

std::wstring WinDriveEntryPoint::vendorString() const
{
    const auto strings = identity(*this);
    return strings ? wide(strings->vendor) : std::wstring();
}

std::wstring WinDriveEntryPoint::productString() const
{
    const auto strings = identity(*this);
    return strings ? wide(strings->product) : std::wstring();
}

std::wstring WinDriveEntryPoint::productRevision() const
{
    const auto strings = identity(*this);
    return strings ? wide(strings->revision) : std::wstring();
}

uint16_t WinDriveEntryPoint::vendorId() const
{
    return vendorIdFromParentPath(m_parentPath);
}

uint16_t WinDriveEntryPoint::productId() const
{
    return productIdFromParentPath(m_parentPath);
}

int32_t WinDriveEntryPoint::busType() const
{
    const OpenDisk disk = openDisk(*this);
    int type = 0;
    // A failed query also returns 0, so callers cannot tell it from a bus type of 0.
    if (!disk || disk->busType(type) != 0)
        return 0;
    return type;
}

bool WinDriveEntryPoint::isHotplug() const
{
    const OpenDisk disk = openDisk(*this);
    Platform::DiskHotplug flags;
    // One flag is enough: a fixed device with removable media counts as hotplug too.
    return disk && disk->hotplug(flags) == 0 &&
           (flags.deviceHotplug || flags.mediaHotplug || flags.mediaRemovable);
}

bool WinDriveEntryPoint::isMediaPresent() const
{
    const OpenDisk disk = openDisk(*this);
    return disk && disk->mediaPresent() == 0;
}

bool WinDriveEntryPoint::updateProperties()
{
    const OpenDisk disk = openDisk(*this);
    return disk && disk->rereadPartitions() == 0;
}

// The size from the geometry is preferred. Otherwise it is the block count times the block length:
// a last LBA of 999 with 512-byte blocks gives 1000 * 512 = 512000. An overflowing product gives
// 0, as does a disk that answers neither query.
uint64_t WinDriveEntryPoint::diskSize() const
{
    const OpenDisk disk = openDisk(*this);
    if (const auto geometry = geometryOf(disk))
        return geometry->diskSize;
    const auto capacity = capacityOf(disk);
    uint64_t size = 0;
    if (!capacity || __builtin_mul_overflow(capacity->lastLba + 1, capacity->blockLength, &size))
        return 0;
    return size;
}

uint64_t WinDriveEntryPoint::sectorCount() const
{
    const OpenDisk disk = openDisk(*this);
    const auto geometry = geometryOf(disk);
    uint64_t count = 0;
    // The product is used only when all three factors are nonzero and it fits 64 bits: 1000
    // cylinders of 255 tracks with 63 sectors give 16065000. Otherwise the count comes from the
    // capacity.
    if (geometry && geometry->cylinders > 0 && geometry->tracksPerCylinder > 0 &&
        geometry->sectorsPerTrack > 0 &&
        !__builtin_mul_overflow(geometry->cylinders,
                                uint64_t(geometry->tracksPerCylinder) * geometry->sectorsPerTrack,
                                &count))
        return count;
    const auto capacity = capacityOf(disk);
    return capacity ? capacity->lastLba + 1 : 0;
}

uint32_t WinDriveEntryPoint::sectorSize() const
{
    const OpenDisk disk = openDisk(*this);
    const auto geometry = geometryOf(disk);
    // A geometry that reports zero bytes per sector is treated as no answer, and the capacity's
    // block length is used.
    if (geometry && geometry->bytesPerSector != 0)
        return geometry->bytesPerSector;
    const auto capacity = capacityOf(disk);
    return capacity ? capacity->blockLength : 0;
}

// No value means the layout could not be read; an empty vector means it was read and lists no
// partitions. partitionCount keeps the two apart as -1 and 0.
std::optional<std::vector<PartitionInformationEx>> WinDriveEntryPoint::partitions() const
{
    const OpenDisk disk = openDisk(*this);
    Platform::DiskLayout layout;
    if (!disk || disk->layout(layout) != 0)
        return std::nullopt;
    std::vector<PartitionInformationEx> entries;
    for (const Platform::PartitionEntry &entry : layout.entries) {
        PartitionInformationEx partition;
        // The style belongs to the whole layout and is copied into each entry.
        partition.partitionStyle = static_cast<int>(layout.style);
        partition.startingOffset = entry.start;
        partition.partitionLength = entry.length;
        partition.partitionNumber = entry.number;
        partition.mbrPartitionType = entry.mbrType;
        // Type text that does not parse as a GUID becomes the zero GUID, so the entry is still
        // listed.
        partition.gptPartitionType = guidFromString(entry.gptType).value_or(GUID{});
        entries.push_back(partition);
    }
    return entries;
}

int32_t WinDriveEntryPoint::partitionCount() const
{
    const auto entries = partitions();
    return entries ? static_cast<int32_t>(entries->size()) : -1;
}

std::vector<std::wstring> WinDriveEntryPoint::volumes() const
{
    const int32_t number = deviceNumber();
    return number == INT_MAX ? std::vector<std::wstring>() : driveLettersOfDisk(number);
}

bool WinDriveEntryPoint::hasVolumes() const
{
    return !volumes().empty();
}

// Stops at the first volume that fails, leaving those before it dismounted. A disk without volumes
// gives true.
bool WinDriveEntryPoint::dismountVolumes()
{
    const OpenDisk disk = openDisk(*this);
    if (!disk)
        return false;
    // volumes() opens the disk a second time for its number while this handle stays open.
    for (const std::wstring &root : volumes())
        if (disk->dismount(wideToUtf8(root)) != 0)
            return false;
    return true;
}

// Looks the disk up again by its parent, which finds its path even if that differs from the one
// given at construction; the stored path is not changed. The first matching record wins, and
// without a disk bus, a parent path or a match the result is empty.
std::wstring WinDriveEntryPoint::currentDevicePath() const
{
    const auto bus = Platform::installedBackends().diskBus;
    if (!bus || m_parentPath.empty())
        return {};
    // Both sides are upper-cased, so the comparison ignores ASCII case.
    const std::wstring wanted = asciiUpper(m_parentPath);
    for (const Platform::DiskRecord &record : bus->enumerate())
        if (asciiUpper(deviceInstancePath(wide(record.parentInstanceId), GUID_DEVINTERFACE_DISK)) ==
            wanted)
            return wide(record.path);
    return {};
}

std::wstring WinDriveEntryPoint::label() const
{
    return m_label;
}

void WinDriveEntryPoint::setLabel(const std::wstring &label)
{
    m_label = label;
}

} // namespace Nolva
