#include "AddressMap.h"

#include <algorithm>
#include <cstring>

namespace Nolva::StorPort {

namespace {
bool overlaps(uint64_t a, uint64_t aLength, uint64_t b, uint64_t bLength)
{
    return a < b + bLength && b < a + aLength;
}
} // namespace

bool AddressMap::map(void *virtualAddress, uint64_t physical, size_t length)
{
    auto *va = static_cast<uint8_t *>(virtualAddress);
    if (length == 0 || physical + length < physical)
        return false;
    for (const Region &r : m_regions) {
        if (overlaps(physical, length, r.physical, r.length) ||
            overlaps(reinterpret_cast<uintptr_t>(va), length,
                     reinterpret_cast<uintptr_t>(r.virtualAddress), r.length))
            return false;
    }
    m_regions.push_back({va, physical, length});
    return true;
}

void AddressMap::unmap(const void *virtualAddress)
{
    m_regions.erase(
            std::remove_if(m_regions.begin(), m_regions.end(),
                           [&](const Region &r) { return r.virtualAddress == virtualAddress; }),
            m_regions.end());
}

bool AddressMap::physicalOf(const void *virtualAddress, uint64_t *physical,
                            size_t *contiguous) const
{
    const auto va = reinterpret_cast<uintptr_t>(virtualAddress);
    for (const Region &r : m_regions) {
        const auto base = reinterpret_cast<uintptr_t>(r.virtualAddress);
        if (va >= base && va < base + r.length) {
            *physical = r.physical + (va - base);
            *contiguous = r.length - (va - base);
            return true;
        }
    }
    return false;
}

uint8_t *AddressMap::virtualOf(uint64_t physical, size_t length) const
{
    for (const Region &r : m_regions) {
        if (physical >= r.physical && length <= r.length &&
            physical - r.physical <= r.length - length)
            return r.virtualAddress + (physical - r.physical);
    }
    return nullptr;
}

bool AddressMap::read(uint64_t physical, void *data, size_t length)
{
    const uint8_t *source = virtualOf(physical, length);
    if (!source) {
        ++m_dmaFaults;
        return false;
    }
    std::memcpy(data, source, length);
    m_bytesRead += length;
    return true;
}

bool AddressMap::write(uint64_t physical, const void *data, size_t length)
{
    uint8_t *target = virtualOf(physical, length);
    if (!target) {
        ++m_dmaFaults;
        return false;
    }
    std::memcpy(target, data, length);
    m_bytesWritten += length;
    return true;
}

} // namespace Nolva::StorPort
