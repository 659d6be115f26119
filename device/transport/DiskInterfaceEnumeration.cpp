/*
 * Finds disks by walking the installed disk bus and searching their path texts for hexadecimal
 * ids. USB and PCI lookups test the parent's path and differ only in the prefixes, while the
 * FireWire lookup tests the disk's own path. All three start from presentDisks, which gives an
 * empty list when no bus is installed. The volume lookup walks the bus itself, since it has to
 * open each disk to learn its number.
 */
#include "DiskInterfaceEnumeration.h"

#include "Backends.h"
#include "DeviceOpen.h"
#include "DiskDevice.h"
#include "WideText.h"

#include <cwchar>

namespace Nolva {

namespace {

// The disk bus's records with the parent as an upper-case interface-style path.
std::vector<DiskPathPair> presentDisks()
{
    std::vector<DiskPathPair> disks;
    const auto bus = Platform::installedBackends().diskBus;
    if (!bus)
        return disks;
    for (const Platform::DiskRecord &record : bus->enumerate())
        disks.push_back({utf8ToWide(record.path),
                         asciiUpper(deviceInstancePath(utf8ToWide(record.parentInstanceId),
                                                       GUID_DEVINTERFACE_DISK))});
    return disks;
}

// An id of 0 matches even a text that lacks the prefix. Prefix "VID_" with id 0x12AB searches for
// "VID_12AB"; the search is case-sensitive, so the text must already be in upper case.
bool contains(const std::wstring &text, const std::wstring &prefix, uint16_t id)
{
    const std::wstring digits = idHexText(id);
    return digits.empty() || text.find(prefix + digits) != std::wstring::npos;
}

std::vector<DiskPathPair> pairsMatching(const wchar_t *vendorPrefix, uint16_t vendorId,
                                        const wchar_t *productPrefix, uint16_t productId)
{
    std::vector<DiskPathPair> pairs;
    for (DiskPathPair &disk : presentDisks())
        if (contains(disk.parentPath, vendorPrefix, vendorId) &&
            contains(disk.parentPath, productPrefix, productId))
            pairs.push_back(std::move(disk));
    return pairs;
}

} // namespace

std::wstring asciiUpper(std::wstring text)
{
    for (wchar_t &c : text)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

std::wstring idHexText(uint16_t id)
{
    if (id == 0)
        return {};
    wchar_t text[8];
    std::swprintf(text, sizeof text / sizeof text[0], L"%04X", static_cast<unsigned>(id));
    return text;
}

std::wstring deviceInstancePath(const std::wstring &instanceId, const GUID &classGuid)
{
    if (instanceId.empty())
        return {};
    // The prefix is four characters long, so the loop starts at 4 to keep its backslashes.
    // "USB\VID_1234&PID_5678\9" becomes "\\?\USB#VID_1234&PID_5678#9", and then "#" and the class
    // text follow.
    std::wstring path = L"\\\\?\\" + instanceId;
    for (size_t i = 4; i < path.size(); ++i)
        if (path[i] == L'\\')
            path[i] = L'#';
    return path + L"#" + guidToString(classGuid);
}

std::vector<DiskPathPair> enumerateUSBDiskPairs(uint16_t vendorId, uint16_t productId)
{
    return pairsMatching(L"VID_", vendorId, L"PID_", productId);
}

std::vector<std::wstring> enumerateUSBDiskPaths(uint16_t vendorId, uint16_t productId)
{
    std::vector<std::wstring> paths;
    for (DiskPathPair &pair : enumerateUSBDiskPairs(vendorId, productId))
        paths.push_back(std::move(pair.diskPath));
    return paths;
}

std::vector<DiskPathPair> enumeratePCIDiskPairs(uint16_t vendorId, uint16_t deviceId)
{
    return pairsMatching(L"VEN_", vendorId, L"DEV_", deviceId);
}

std::vector<std::wstring> enumerateFireWireDiskPaths(uint16_t vendorId, uint16_t productId)
{
    std::vector<std::wstring> paths;
    for (const DiskPathPair &disk : presentDisks()) {
        const std::wstring path = asciiUpper(disk.diskPath);
        // The vendor digits are searched without a prefix and may stand anywhere in the path. With
        // both ids 0 only the "SBP2" test remains.
        if (path.find(L"SBP2") != std::wstring::npos && contains(path, L"", vendorId) &&
            contains(path, L"PID_", productId))
            paths.push_back(path);
    }
    return paths;
}

std::vector<std::wstring> driveLettersOfMask(uint32_t mask)
{
    std::vector<std::wstring> letters;
    for (int bit = 0; bit < 26; ++bit)
        if (mask & (1u << bit))
            letters.push_back(std::wstring(1, static_cast<wchar_t>(L'A' + bit)));
    // Mask 0x7 gives A, B, C and leaves as B, C, A; mask 0x1 keeps its single A.
    if (letters.size() > 1 && letters.front() == L"A") {
        letters.erase(letters.begin());
        letters.push_back(L"A");
    }
    return letters;
}

std::vector<std::wstring> logicalDriveLetters()
{
    return driveLettersOfMask(0);
}

std::vector<std::wstring> driveLettersOfDisk(int32_t diskNumber)
{
    const auto bus = Platform::installedBackends().diskBus;
    if (!bus)
        return {};
    for (const Platform::DiskRecord &record : bus->enumerate()) {
        // Access 0 asks for neither reading nor writing, which is enough for the queries below.
        // The handle stays in scope because disk is only a borrowed pointer into it.
        HandlePtr handle =
                openHandle(utf8ToWide(record.path), 0, FileShareRead | FileShareWrite, 0);
        auto *disk = dynamic_cast<Platform::DiskDevice *>(handle.get().get());
        int32_t number = 0;
        // A disk that is no DiskDevice or fails to tell its number is passed over, so it does not
        // end the search.
        if (!disk || disk->number(number) != 0 || number != diskNumber)
            continue;
        std::vector<std::string> roots;
        std::vector<std::wstring> result;
        if (disk->volumes(roots) == 0)
            for (const std::string &root : roots)
                result.push_back(utf8ToWide(root));
        // The first disk with the number decides the result, even when its volume query fails and
        // the list is empty.
        return result;
    }
    return {};
}

} // namespace Nolva
