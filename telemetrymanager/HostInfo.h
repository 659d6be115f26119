#pragma once

#include "MachineIdentifierInputs.h"
#include "WmiClient.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the usage records say about the computer: board, processor, memory and system disk,
// read from the firmware's SMBIOS structures with the host-facts queries as the fallback; the
// anonymous machine identifier; the folder of the telemetry store. Free functions, callable from
// any thread; the identifier's words are the only state (computed once per process). Texts are
// UTF-8; a value the host does not give is empty (0 for the disk size).
namespace HostInfo {

using Bytes = std::vector<uint8_t>;

// One SMBIOS structure: its type, its formatted area (the header included) and its strings,
// numbered from 1.
struct SmbiosStructure
{
    uint8_t type = 0;
    Bytes formatted;
    std::vector<std::string> strings;
};

std::string hostModelName();
std::string processorName();
std::string memoryDescription();
std::string systemDiskModel();
uint64_t systemDiskSize();
// Five groups of four upper-case hexadecimal digits joined by "-".
std::string machineIdentifier();
// "$XDG_DATA_HOME/NolvaRAIDManager" ($XDG_DATA_HOME defaulting to ~/.local/share). Throws
// std::runtime_error("Can not create DB Directory. Error Occured") when no folder can be formed.
std::string telemetryDatabaseFolder();

// The cells of every row of a ROOT\CIMV2 query as text, each trimmed, values of a row joined by
// valueSeparator, rows by rowSeparator; empty without rows.
std::string wmiQueryText(const std::wstring &query, const std::vector<std::wstring> &properties,
                         const std::wstring &rowSeparator = L";",
                         const std::wstring &valueSeparator = L" ");
// Index of the disk holding the system; -1 when unknown.
int32_t systemDiskIndex();
// The firmware's raw table with its 8-byte header; this platform has no such call and answers
// empty.
Bytes readRawSmbiosTable();
// The structures of the table as the host facts hold them (no header).
Bytes readSmbiosTableFromWmi();
// The structures from offset start on. The walk ends at a structure or string that would run
// past the end; what came before is kept.
std::vector<SmbiosStructure> parseSmbiosStructures(const Bytes &bytes, std::size_t start = 0);
// The table's structures: the firmware table past its header, else the host facts' copy.
std::vector<SmbiosStructure> smbiosStructures();

// The SMBIOS halves of the host values; empty when the structures do not give them.
std::string baseboardText(const std::vector<SmbiosStructure> &structures);
std::string processorText(const std::vector<SmbiosStructure> &structures);
std::string memoryText(const std::vector<SmbiosStructure> &structures);

using IdentifierWords = std::array<uint16_t, 5>;
// The mixed words of this machine, computed once.
IdentifierWords machineIdentifierWords();
// The unmixed words of the given inputs.
IdentifierWords identifierWords(const Nolva::Platform::MachineIdentifierInputs &inputs);
IdentifierWords mixIdentifierWords(IdentifierWords words);
std::string identifierText(const IdentifierWords &words);
// Sum of the address as little-endian 16-bit words; a trailing odd byte is a low byte.
uint16_t adapterChecksum(const Bytes &address);

// The drive ("C:") of a Windows directory; empty when it is shorter than three characters.
std::wstring driveOfDirectory(const std::wstring &directory);
// The folder from the two variables; empty when neither forms an absolute path.
std::string databaseFolderFor(const char *xdgDataHome, const char *home);

std::string sizeText(uint64_t bytes);
std::string speedText(long megahertz);
std::string wmiMemoryTypeName(long code);
std::string smbiosMemoryTypeName(int code);

// Cell conversions: numbers of the matching types as they are, decimal texts parsed (0 when
// they do not parse), everything else 0 or empty.
int32_t variantToInt(const Nolva::WmiVariant &value);
long variantToLong(const Nolva::WmiVariant &value);
uint64_t variantToUInt64(const Nolva::WmiVariant &value);
Bytes variantToBytes(const Nolva::WmiVariant &value);

} // namespace HostInfo
