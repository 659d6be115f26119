/*
 * Turns the block counts of a disk record into a size in KiB and a rebuild percentage, and sums
 * both over a map of bays. The sums call the per-disk methods, so a record without sectors adds 0
 * to either.
 */
#include "HDDInfo.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Nolva {

HDDInfo::HDDInfo(std::uint64_t sectorCount, std::string firmware, std::string serial,
                 std::string model, std::uint64_t rebuildLbaCount, std::uint64_t blockSize)
    : sectorCount(sectorCount)
    , firmware(std::move(firmware))
    , serial(std::move(serial))
    , model(std::move(model))
    , rebuildLbaCount(rebuildLbaCount)
    , blockSize(blockSize)
{}

std::uint64_t HDDInfo::capacityKiB(bool rounded) const
{
    if (sectorCount == 0)
        return 0;
    // A lying sector count must not wrap into a small disk: past 64 bits the size saturates
    // (the adapters count such a disk unusable for an array).
    std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
    // Dividing the limit finds an overflow without causing one. The zero test guards that
    // division; a block size of 0 gives 0 bytes and so the result 1.
    if (blockSize == 0 || sectorCount <= bytes / blockSize)
        bytes = sectorCount * blockSize;
    if (bytes < 1024)
        return 1;
    if (!rounded)
        return bytes >> 10;

    // For 976773168 blocks of 512 bytes, 500107862016 bytes, the order is 3, so 4 of 12 digits
    // stay: unit is 10^8, bytes become 500100000000 and the result is 488378906.
    const auto order = static_cast<int>(std::log(double(bytes)) / std::log(1024.0));
    const int keep = order <= 2 ? order : order + 1;
    int digits = 0;
    for (std::uint64_t rest = bytes; rest != 0; rest /= 10)
        ++digits;
    std::uint64_t unit = 1;
    for (int i = keep; i < digits; ++i)
        unit *= 10;
    bytes -= bytes % unit;
    return bytes >> 10;
}

std::uint64_t HDDInfo::rebuildPercent() const
{
    if (sectorCount == 0)
        return 0;
    return rebuildLbaCount * 100 / sectorCount;
}

bool HDDInfo::operator==(const HDDInfo &other) const
{
    // The rebuild position counts too, so progress alone makes two records differ.
    return sectorCount == other.sectorCount && firmware == other.firmware &&
           serial == other.serial && model == other.model &&
           rebuildLbaCount == other.rebuildLbaCount && blockSize == other.blockSize;
}

std::uint64_t totalCapacityKiB(const HDDInfoMap &disks, bool rounded)
{
    std::uint64_t total = 0;
    for (const auto &entry : disks)
        total += entry.second.capacityKiB(rounded);
    return total;
}

std::uint32_t sumRebuildPercent(const HDDInfoMap &disks)
{
    std::uint32_t sum = 0;
    for (const auto &entry : disks)
        sum += static_cast<std::uint8_t>(entry.second.rebuildPercent());
    return sum;
}

} // namespace Nolva
