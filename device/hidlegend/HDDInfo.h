#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Nolva {

// One disk bay's disk as a native enclosure reports it. Adapters keep these in a map keyed by
// the zero-based bay index; the disk's PD id is index + 1. A plain value: copy freely.
struct HDDInfo
{
    // Disk size in blocks; 0 means no disk.
    std::uint64_t sectorCount = 0;
    std::string firmware;
    std::string serial;
    std::string model;
    // Blocks already rebuilt while a rebuild runs; 0 otherwise.
    std::uint64_t rebuildLbaCount = 0;
    // Bytes per block.
    std::uint64_t blockSize = 512;

    HDDInfo() = default;
    HDDInfo(std::uint64_t sectorCount, std::string firmware, std::string serial, std::string model,
            std::uint64_t rebuildLbaCount, std::uint64_t blockSize);

    // Size in KiB: 0 without a disk, 1 below 1024 bytes; a byte count past 64 bits saturates at
    // 2^64 - 1 bytes. Rounded, the byte count keeps its leading decimal digits only (one below
    // 1 MiB, two below 1 GiB, then the binary order plus one) before the division, which matches
    // the sizes printed on disk labels.
    std::uint64_t capacityKiB(bool rounded) const;
    // rebuildLbaCount * 100 / sectorCount, truncated; 0 without a disk. Callers keep the low byte.
    std::uint64_t rebuildPercent() const;

    bool operator==(const HDDInfo &other) const;
    bool operator!=(const HDDInfo &other) const { return !(*this == other); }
};

using HDDInfoMap = std::map<std::uint8_t, HDDInfo>;

// Sum of capacityKiB(rounded) over the map; 0 for an empty map.
std::uint64_t totalCapacityKiB(const HDDInfoMap &disks, bool rounded);
// Sum of the low byte of every record's rebuildPercent.
std::uint32_t sumRebuildPercent(const HDDInfoMap &disks);

} // namespace Nolva
