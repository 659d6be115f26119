/*
 * Collects facts about the host, namely baseboard, processor, memory and system disk, and derives
 * the machine identifier and the telemetry store's folder. Hardware texts come first from the
 * SMBIOS table, which parseSmbiosStructures splits into structures for baseboardText,
 * processorText and memoryText; if these find nothing, a WMI query supplies the text. Disk facts
 * come from WMI alone, where the system drive leads to a disk index and the index to the drive's
 * row. The queries run anew on each call, while the identifier's words are computed once per
 * process.
 */
#include "HostInfo.h"

#include "StringTrim.h"
#include "WideText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace HostInfo {

namespace {

const wchar_t *const Cimv2 = L"ROOT\\CIMV2";
const wchar_t *const WmiNamespace = L"ROOT\\WMI";

constexpr uint8_t BaseboardType = 2;
constexpr uint8_t ProcessorType = 4;
constexpr uint8_t MemoryDeviceType = 17;
// Fixed copy lengths of the formatted areas: a longer baseboard area is not read at all, longer
// processor and memory areas are cut.
constexpr std::size_t BaseboardCopyLength = 28;
// Each copy length has to exceed the highest offset read from that area: 6 for the baseboard, 16
// for the processor and 22 for memory, whose speed takes the two bytes from 21.
constexpr std::size_t ProcessorCopyLength = 47;
constexpr std::size_t MemoryCopyLength = 40;
// The header of the firmware call's raw table (method, versions, DMI revision, table length).
constexpr std::size_t RawTableHeaderLength = 8;

// Keeps identifiers stable across builds: changing one changes every machine's identifier.
constexpr uint16_t IdentifierMix[4] = {0x4E4F, 0x4C56, 0x4152, 0x4944};

// Cuts a longer area and fills a shorter one with zeros, so callers can read fixed offsets without
// a length check. A field the structure does not have reads as 0, which the callers take as no
// string or no module.
Bytes copyArea(const Bytes &formatted, std::size_t length)
{
    Bytes area(length, 0);
    std::copy_n(formatted.begin(), std::min(length, formatted.size()), area.begin());
    return area;
}

// The string a string number names; false for 0 and numbers past the structure's strings.
bool stringAt(const SmbiosStructure &structure, uint8_t number, std::string &text)
{
    if (number == 0 || number > structure.strings.size())
        return false;
    // String numbers count from 1: number 1 is strings[0].
    text = structure.strings[number - 1];
    return true;
}

// The low byte comes first: 0x00 0x20 gives 0x2000, which is 8192. The caller must ensure that
// offset + 1 lies inside the area.
uint16_t readU16(const Bytes &area, std::size_t offset)
{
    return static_cast<uint16_t>(area[offset] | (area[offset + 1] << 8));
}

// The client is made for this one query and goes away with it, so no connection is kept between
// calls.
std::vector<Nolva::WmiRow> query(const wchar_t *nameSpace, const std::wstring &wql,
                                 const std::vector<std::wstring> &properties)
{
    const Nolva::WmiClient client(nameSpace);
    return client.query(wql, properties);
}

// The first cell of the first row, or nothing.
bool firstCell(const std::vector<Nolva::WmiRow> &rows, Nolva::WmiVariant &value)
{
    // On false the value is left as it was.
    if (rows.empty() || rows.front().empty())
        return false;
    value = rows.front().front().value;
    return true;
}

// The backslashes are escaped twice, once for C++ and once for WQL, so that for index 0 the query
// compares with \\.\PHYSICALDRIVE0.
std::wstring diskDriveQuery(int32_t index)
{
    return L"Select * FROM Win32_DiskDrive WHERE DeviceID='\\\\\\\\.\\\\PHYSICALDRIVE" +
           std::to_wstring(index) + L"'";
}

// Reads the number at the start and ignores what follows: "3200 MHz" gives 3200. Text without a
// number, or a number too large for the type, gives 0.
template <typename Number>
Number parseDecimal(const std::string &text)
{
    std::istringstream stream(text);
    Number value = 0;
    if (!(stream >> value))
        return 0;
    return value;
}

} // namespace

// Walks the table from start. A structure is a type byte, a length byte, the rest of the formatted
// area, then its strings, each ended by a zero, with one more zero to close the set. The bytes 2 5
// 0 0 1 'A' 0 0 give type 2, five formatted bytes and the string "A", and the walk goes on at
// offset 8. A structure that is cut short ends the walk and is dropped; those before it are kept.
std::vector<SmbiosStructure> parseSmbiosStructures(const Bytes &bytes, std::size_t start)
{
    std::vector<SmbiosStructure> structures;
    const std::size_t size = bytes.size();
    std::size_t position = start;
    while (position < size) {
        // Type and length must both be there. The subtraction cannot wrap, because the loop runs
        // only while position is below size.
        if (size - position < 2)
            break;
        const std::size_t length = bytes[position + 1];
        // A formatted area shorter than its own header would not move the walk on.
        if (length < 2 || length > size - position)
            break;
        SmbiosStructure structure;
        structure.type = bytes[position];
        structure.formatted.assign(bytes.begin() + position, bytes.begin() + position + length);
        std::size_t cursor = position + length;
        if (cursor >= size)
            break;
        // A structure without strings still ends in two zeros, so both are skipped. If the second
        // is missing at the end of the table, position passes size, the loop ends and the
        // structure is kept.
        if (bytes[cursor] == 0) {
            position = cursor + 2;
        } else {
            bool complete = false;
            while (cursor < size) {
                if (bytes[cursor] == 0) {
                    complete = true;
                    break;
                }
                // A string without its closing zero means that the table is cut off here; complete
                // stays false and the structure is dropped.
                const auto end = std::find(bytes.begin() + cursor, bytes.end(), uint8_t(0));
                if (end == bytes.end())
                    break;
                structure.strings.emplace_back(bytes.begin() + cursor, end);
                cursor = std::size_t(end - bytes.begin()) + 1;
            }
            if (!complete)
                break;
            // The cursor stands on the zero that closes the set, and the next structure starts
            // right after it.
            position = cursor + 1;
        }
        structures.push_back(std::move(structure));
    }
    return structures;
}

// There is no raw table on this platform. The empty result sends smbiosStructures() to WMI.
Bytes readRawSmbiosTable()
{
    return {};
}

Bytes readSmbiosTableFromWmi()
{
    Nolva::WmiVariant value;
    if (!firstCell(query(WmiNamespace,
                         L"SELECT * FROM MSSmBios_RawSMBiosTables Where "
                         L"InstanceName=\"SMBiosData\"",
                         {L"SMBiosData"}),
                   value))
        return {};
    return variantToBytes(value);
}

// The firmware's table starts with a header that has to be skipped. The bytes from WMI are parsed
// from the parser's default start.
std::vector<SmbiosStructure> smbiosStructures()
{
    const Bytes firmware = readRawSmbiosTable();
    if (!firmware.empty())
        return parseSmbiosStructures(firmware, RawTableHeaderLength);
    return parseSmbiosStructures(readSmbiosTableFromWmi());
}

// Offsets 4, 5 and 6 hold the numbers of three strings, and the text needs the three of them. With
// numbers 1, 2 and 0 just two are found, the result is empty and hostModelName() turns to WMI.
std::string baseboardText(const std::vector<SmbiosStructure> &structures)
{
    std::vector<std::string> found;
    for (const SmbiosStructure &structure : structures) {
        // The first baseboard with at least one string decides; later boards are not used to fill
        // its gaps.
        if (!found.empty())
            break;
        if (structure.type != BaseboardType || structure.formatted.size() >= BaseboardCopyLength)
            continue;
        const Bytes area = copyArea(structure.formatted, BaseboardCopyLength);
        for (const std::size_t offset : {4, 5, 6}) {
            std::string text;
            if (stringAt(structure, area[offset], text))
                found.push_back(text);
        }
    }
    if (found.size() != 3)
        return {};
    return found[0] + " " + found[1] + " " + found[2];
}

// Returns the string named at offset 16 by the first processor that has one. A processor whose
// number names no string is passed over, and the search goes on with the next.
std::string processorText(const std::vector<SmbiosStructure> &structures)
{
    for (const SmbiosStructure &structure : structures) {
        if (structure.type != ProcessorType || structure.strings.empty())
            continue;
        const Bytes area = copyArea(structure.formatted, ProcessorCopyLength);
        std::string text;
        if (stringAt(structure, area[16], text))
            return text;
    }
    return {};
}

// Lists the modules in table order, separated by "; ". A size field of 8192, type 26 and speed
// 3200 give "8.00 GB DDR4 3200 MHz".
std::string memoryText(const std::vector<SmbiosStructure> &structures)
{
    std::string result;
    for (const SmbiosStructure &structure : structures) {
        if (structure.type != MemoryDeviceType)
            continue;
        const Bytes area = copyArea(structure.formatted, MemoryCopyLength);
        const uint16_t sizeMiB = readU16(area, 12);
        // A size of 0 marks a slot without a module, or an area too short to hold the field.
        if (sizeMiB == 0)
            continue;
        if (!result.empty())
            result += "; ";
        // The size counts MiB and is widened before the multiplication: 8192 * 1048576 is 2 to the
        // power of 33 and would not fit in 32 bits.
        result += sizeText(uint64_t(sizeMiB) * 1048576u) + " " + smbiosMemoryTypeName(area[18]) +
                  " " + speedText(readU16(area, 21));
    }
    return result;
}

std::string hostModelName()
{
    const std::string text = baseboardText(smbiosStructures());
    if (!text.empty())
        return text;
    return wmiQueryText(L"Select * FROM Win32_BaseBoard",
                        {L"Manufacturer", L"Product", L"Version"});
}

std::string processorName()
{
    const std::string text = processorText(smbiosStructures());
    if (!text.empty())
        return text;
    return wmiQueryText(L"Select * FROM WIN32_Processor", {L"Name"});
}

// Both sources give the same form of text, but WMI states the capacity in bytes and uses its own
// numbering of memory types, hence the separate name table.
std::string memoryDescription()
{
    std::string text = memoryText(smbiosStructures());
    if (text.empty()) {
        const auto rows = query(Cimv2, L"Select * FROM Win32_PhysicalMemory",
                                {L"Capacity", L"MemoryType", L"Speed"});
        for (const Nolva::WmiRow &row : rows) {
            // The cells are read by position, in the order of the properties asked for, so a short
            // row has to be skipped.
            if (row.size() < 3)
                continue;
            if (!text.empty())
                text += "; ";
            text += sizeText(variantToUInt64(row[0].value)) + " " +
                    wmiMemoryTypeName(variantToLong(row[1].value)) + " " +
                    speedText(variantToLong(row[2].value));
        }
    }
    return trimmedString(text);
}

// Joins the trimmed cells; separators go between values and between rows, not after the last. Rows
// (a, b) and (c) with "," and ";" give "a,b;c". An empty cell keeps its separator, so positions
// are preserved.
std::string wmiQueryText(const std::wstring &wql, const std::vector<std::wstring> &properties,
                         const std::wstring &rowSeparator, const std::wstring &valueSeparator)
{
    const auto rows = query(Cimv2, wql, properties);
    std::wstring text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            text += Nolva::trimmedWide(Nolva::wmiVariantToWString(rows[r][c].value));
            if (c + 1 < rows[r].size())
                text += valueSeparator;
        }
        if (r + 1 < rows.size())
            text += rowSeparator;
    }
    // Whole characters, not the low byte of each.
    return Nolva::wideToUtf8(text);
}

// Takes the drive from a full path: "C:\Windows" gives "C:". Anything shorter than a drive, a
// colon and a separator gives an empty string.
std::wstring driveOfDirectory(const std::wstring &directory)
{
    if (directory.size() < 3)
        return {};
    return directory.substr(0, 2);
}

// Goes from the system drive's letter to its partitions and takes the disk number of the first
// one. The result is -1 if either query finds nothing, and callers have to check for it before
// they build a disk query.
int32_t systemDiskIndex()
{
    // This platform has no Windows directory: the drive always comes from the host facts.
    std::wstring drive = driveOfDirectory(std::wstring());
    Nolva::WmiVariant value;
    if (drive.empty()) {
        if (!firstCell(query(Cimv2, L"Select * from Win32_OperatingSystem", {L"SystemDrive"}),
                       value))
            return -1;
        drive = Nolva::wmiVariantToWString(value);
    }
    if (!firstCell(query(Cimv2,
                         L"associators of {Win32_LogicalDisk.deviceid='" + drive +
                                 L"'} WHERE ResultClass=Win32_DiskPartition",
                         {L"DiskIndex"}),
                   value))
        return -1;
    return variantToInt(value);
}

std::string systemDiskModel()
{
    const int32_t index = systemDiskIndex();
    if (index == -1)
        return {};
    return wmiQueryText(diskDriveQuery(index), {L"Model"});
}

// A result of 0 means that the size is not known.
uint64_t systemDiskSize()
{
    const int32_t index = systemDiskIndex();
    if (index == -1)
        return 0;
    Nolva::WmiVariant value;
    if (!firstCell(query(Cimv2, diskDriveQuery(index), {L"Size"}), value))
        return 0;
    return variantToUInt64(value);
}

// Adds the address as 16-bit words, low byte first, and keeps the low 16 bits of the sum. An odd
// last byte counts as a word with a high byte of 0: 01 02 03 gives 0x0201 + 0x0003 = 0x0204.
uint16_t adapterChecksum(const Bytes &address)
{
    uint16_t sum = 0;
    for (std::size_t i = 0; i < address.size(); i += 2) {
        const uint16_t high = i + 1 < address.size() ? address[i + 1] : 0;
        sum = static_cast<uint16_t>(sum + (address[i] | (high << 8)));
    }
    return sum;
}

// Packs the machine's facts into 16-bit words: the processor's registers, the volume serial, two
// adapter checksums and the sum of these four. Sums wrap at 16 bits. The layout and the arithmetic
// are part of the identifier, so a change here gives machines a new one.
IdentifierWords identifierWords(const Nolva::Platform::MachineIdentifierInputs &inputs)
{
    // Folds 32 bits into 16 by adding the halves: 0x00020003 gives 5.
    const auto halves = [](uint32_t value) {
        return static_cast<uint16_t>((value >> 16) + (value & 0xFFFF));
    };
    IdentifierWords words{};
    const auto &r = inputs.cpuid;
    words[0] = static_cast<uint16_t>(halves(r.eax) + halves(r.ebx) + halves(r.ecx) + halves(r.edx));
    words[1] = halves(inputs.volumeSerial);
    const auto &adapters = inputs.adapterAddresses;
    // A single adapter fills word 3 and leaves word 2 at 0. With two or more, the first two are
    // put in ascending order, so swapping them does not change the identifier; further adapters
    // are not used.
    if (adapters.size() == 1) {
        words[3] = adapterChecksum(adapters[0]);
    } else if (adapters.size() >= 2) {
        const uint16_t first = adapterChecksum(adapters[0]);
        const uint16_t second = adapterChecksum(adapters[1]);
        words[2] = std::min(first, second);
        words[3] = std::max(first, second);
    }
    words[4] = static_cast<uint16_t>(words[0] + words[1] + words[2] + words[3]);
    return words;
}

// Combines each of the first four words with the unmixed words after it and with a constant. For
// 1, 2, 3, 4, 10, word 3 becomes 4 ^ 10 ^ 0x4944 = 0x494A. Word 4 has no constant and passes
// through unchanged.
IdentifierWords mixIdentifierWords(IdentifierWords words)
{
    const IdentifierWords unmixed = words;
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t later = i + 1; later < words.size(); ++later)
            words[i] ^= unmixed[later];
        words[i] ^= IdentifierMix[i];
    }
    return words;
}

// Writes each word as four upper-case hexadecimal digits with leading zeros, joined by hyphens:
// 0x1A and 0xBEEF give "001A-BEEF".
std::string identifierText(const IdentifierWords &words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        char group[8];
        std::snprintf(group, sizeof group, "%04X", unsigned(words[i]));
        if (i)
            text += '-';
        text += group;
    }
    return text;
}

// The inputs are read on the first call, and later calls return the same words even if an adapter
// has come or gone since. Threads that arrive during the first call wait for it; if it throws, the
// next call tries again.
IdentifierWords machineIdentifierWords()
{
    static std::once_flag once;
    static IdentifierWords words{};
    std::call_once(once, [] {
        words = mixIdentifierWords(identifierWords(Nolva::Platform::machineIdentifierInputs()));
    });
    return words;
}

std::string machineIdentifier()
{
    return identifierText(machineIdentifierWords());
}

// Takes the environment's values as arguments, so the choice can be checked without changing the
// environment. The XDG value wins; if it is null, empty or relative, the home directory is used
// under the same test, and an empty result means that neither will do.
std::string databaseFolderFor(const char *xdgDataHome, const char *home)
{
    // Relative values are ignored, as the base-directory rules ask.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/NolvaRAIDManager";
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/NolvaRAIDManager";
    return {};
}

// Forms the path and does not create the folder. Without a usable variable it throws, so callers
// do not receive an empty path.
std::string telemetryDatabaseFolder()
{
    const std::string folder = databaseFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty())
        throw std::runtime_error("Can not create DB Directory. Error Occured");
    return folder;
}

// Below 1024 the count is exact and has no decimals, as in "512 B". From there two decimals are
// shown: 1536 is divided once, giving order 1 and "1.50 KB".
std::string sizeText(uint64_t bytes)
{
    if (bytes < 1024)
        return std::to_string(bytes) + " B";
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    // The integer part of log base 1024, counted exactly.
    int order = 0;
    // The bound of 6 keeps the index inside the table of seven units. The largest 64-bit value
    // reaches order 6 and prints as 16.00 EB.
    for (uint64_t rest = bytes; rest >= 1024 && order < 6; rest /= 1024)
        ++order;
    const double value = double(bytes) / std::pow(1024.0, order);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s", value, units[order]);
    return text;
}

std::string speedText(long megahertz)
{
    return std::to_string(megahertz) + " MHz";
}

// The position in the table is the code, so entries must not be moved or removed. The numbering
// differs from the SMBIOS one below: DDR is 20 here and 18 there. Codes outside the table give
// "Unknown".
std::string wmiMemoryTypeName(long code)
{
    static const char *const names[] = {
            "Unknown",
            "Other",
            "DRAM",
            "Synchronous DRAM",
            "Cache DRAM",
            "EDO",
            "EDRAM",
            "VRAM",
            "SRAM",
            "RAM",
            "ROM",
            "Flash",
            "EEPROM",
            "FEPROM",
            "EPROM",
            "CDRAM",
            "3DRAM",
            "SDRAM",
            "SGRAM",
            "RDRAM",
            "DDR",
            "DDR2",
            "DDR2 FB-DIMM",
            "Unknown",
            "DDR3\xE2\x80\x94May not be available",
            "FBD2",
    };
    if (code < 0 || code >= long(std::size(names)))
        return "Unknown";
    return names[code];
}

// The codes here are the type byte of a memory device structure. The "Reserved" entries hold
// positions 21 to 23, so that DDR3 stays at 24.
std::string smbiosMemoryTypeName(int code)
{
    static const char *const names[] = {
            "Undefined", "Other",    "Unknown",  "DRAM",   "EDRAM",  "VRAM",  "SRAM",
            "RAM",       "ROM",      "FLASH",    "EEPROM", "FEPROM", "EPROM", "CDRAM",
            "3DRAM",     "SDRAM",    "SGRAM",    "RDRAM",  "DDR",    "DDR2",  "DDR2 FB-DIMM",
            "Reserved",  "Reserved", "Reserved", "DDR3",   "FBD2",   "DDR4",  "LPDDR",
            "LPDDR2",    "LPDDR3",   "LPDDR4",
    };
    if (code < 0 || code >= int(std::size(names)))
        return "Unknown";
    return names[code];
}

int32_t variantToInt(const Nolva::WmiVariant &value)
{
    return static_cast<int32_t>(variantToLong(value));
}

// Accepts the 32-bit types and text; other types, 64-bit ones included, give 0. Callers cannot
// tell this from a real 0.
long variantToLong(const Nolva::WmiVariant &value)
{
    using Type = Nolva::WmiVariant::Type;
    switch (value.type()) {
    case Type::Int32:
        return static_cast<long>(value.toInt64());
    case Type::UInt32:
        return static_cast<long>(value.toUInt64());
    case Type::Text:
        return parseDecimal<long>(value.toText());
    default:
        return 0;
    }
}

// The counterpart for 64-bit values: it takes the 64-bit types and text such as "8589934592",
// while 32-bit values give 0.
uint64_t variantToUInt64(const Nolva::WmiVariant &value)
{
    using Type = Nolva::WmiVariant::Type;
    switch (value.type()) {
    case Type::Int64:
        return static_cast<uint64_t>(value.toInt64());
    case Type::UInt64:
        return value.toUInt64();
    case Type::Text: {
        // Trimming comes first, so that a sign after leading blanks is still found at position 0.
        const std::string text = trimmedString(value.toText());
        // A sign is no part of an unsigned number (the stream would wrap "-1" round).
        if (text.empty() || text[0] == '-' || text[0] == '+')
            return 0;
        return parseDecimal<uint64_t>(text);
    }
    default:
        return 0;
    }
}

// Other types give no bytes, which the parser turns into an empty list of structures.
Bytes variantToBytes(const Nolva::WmiVariant &value)
{
    if (value.type() != Nolva::WmiVariant::Type::Bytes)
        return {};
    return value.toBytes();
}

} // namespace HostInfo
